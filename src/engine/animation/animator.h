#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/rig.h"
#include "engine/content/asset.h"
#include "engine/scene/component.h"

namespace engine {

class LayerPlayer;
struct AnimationGraph;

/// Moves its object and those below it by a graph of states, and sends the states' events to its object as named
/// messages. Disabled, it holds its pose; once its object has been deactivated, it starts afresh.
class Animator : public Component {
public:
    Asset<AnimationGraph> graph;
    float speed = 1;          ///< Scales all of its time; 0 freezes the pose.
    bool rootMotion = false;  ///< The clips' `travel` moves this object.
    bool realTime = false;    ///< Goes on while the game is paused.

    Animator();
    ~Animator() override;

    // Parameters. A number is converted to the parameter's own type, and an unknown name is ignored (it reads as 0).
    void setNumber(std::string_view parameter, float value);
    void setWhole(std::string_view parameter, int value) { setNumber(parameter, static_cast<float>(value)); }
    void setFlag(std::string_view parameter, bool value) { setNumber(parameter, value ? 1.0f : 0.0f); }
    /// It stays raised until a transition uses it up.
    void trigger(std::string_view parameter) { setFlag(parameter, true); }
    float number(std::string_view parameter) const;
    int whole(std::string_view parameter) const { return truncateToInt(number(parameter)); }
    bool flag(std::string_view parameter) const { return number(parameter) != 0; }

    // States. One answers to "Idle" and to "Base Layer.Idle"; a bare name means the first layer that has it.
    // Asking for the state that is playing changes nothing. An unknown one is logged as a fault, and the caller goes
    // on.
    void play(std::string_view state);
    /// The fade lasts `share` of the length of the state that is left; the new one begins at `startProgress`.
    void crossFade(std::string_view state, float share, float startProgress = 0);
    /// As `play`, but from the start even if it is playing.
    void replay(std::string_view state);

    // During a fade, a layer's state is the one that it is fading to.
    bool isIn(std::string_view state, int layer = 0) const;
    const std::string& stateName(int layer = 0) const;
    /// 0 at the state's start and 1 at its end. It counts on after that, in a loop or not.
    float progress(int layer = 0) const;

    /// A layer that the graph does not have is ignored, and weighs 0.
    void setLayerWeight(int layer, float weight);
    float layerWeight(int layer) const;

    /// The object of that name below this one, which from now on is posed every frame: ask for a joint this way to read
    /// its place or to hang something on it. Faults if there is none.
    SceneObject& joint(std::string_view name);
    SceneObject& joint(Limb limb) { return joint(jointsOf(limb).end); }
    /// During onLimbPass: draws a hand or a foot toward a world point, for this frame. Weight 1 is all the way.
    void setLimbGoal(Limb limb, const Vec3& position, float weight);

    /// One frame, for `advanceAnimators`.
    virtual void advance();

    static void describe(Description<Animator>& d);

private:
    friend class DrawnPose;
    struct Playback;

    void onEnable() override;
    void onDisable() override;

    void checkTargets();
    /// Made on first use, so that other components may call before this one is created.
    Playback& playback() const;
    LayerPlayer* layerToEnter(std::string_view state);
    void placeLimbs();

    mutable std::unique_ptr<Playback> playback_;
};

/// While it exists, all of an animator's joints stand in their pose, for drawing. Otherwise only those do that carry
/// something or were asked for, which is what makes a crowd cheap. It leaves no trace, so drawing cannot affect play.
class DrawnPose {
public:
    explicit DrawnPose(const Animator* animator);  ///< Null does nothing.
    ~DrawnPose();
    DrawnPose(const DrawnPose&) = delete;
    DrawnPose& operator=(const DrawnPose&) = delete;

private:
    const Animator* animator_;
};

/// The animators' step of the frame.
void advanceAnimators();

}  // namespace engine
