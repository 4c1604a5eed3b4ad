#pragma once

// All that a component's header needs. Its source file includes "engine/scene/scene.h".

#include <array>
#include <functional>
#include <string>

#include "engine/base/list.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Collider;
class SceneObject;
class TypeInfo;
struct Contact;
template <class T>
class Description;

/// One behaviour of a scene object. A subclass overrides the calls that it wants, and lists its fields and by-name
/// operations in `static void describe(Description<Self>& d)`.
class Component : public Entity {
public:
    /// The calls that recur. A component that does not override one is asked once and then left alone.
    enum class Call { Frame, LateFrame, PhysicsStep, InterfacePass, ContactStay, TriggerStay, Seen, Unseen };
    static constexpr int kPhaseCount = 4;  ///< The first four are phases of the frame.

    SceneObject& object() const { return *object_; }
    const TypeInfo& type() const { return *type_; }
    std::string label() const override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an active object, and told so.
    bool live() const { return live_; }
    /// Takes this component off its object at the end of the frame.
    void removeComponent();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or removed, not when this
    /// component is disabled. On an inactive object it does not start.
    Task start(Routine routine);
    void stopRoutines();

    /// A delayed call, in scaled seconds. It fires on an inactive object too, and ends with this component.
    Task callLater(float seconds, std::function<void()> call);
    Task callRepeatedly(float firstAfter, float period, std::function<void()> call);
    void cancelDelayedCalls();

    bool uses(Call call) const { return !(unusedCalls_ & bit(call)); }

    // What the engine calls. An override never calls the version below.

    virtual void onCreate() {}    ///< When the object is first active, even if this component is disabled.
    virtual void onEnable() {}    ///< Each time it becomes live.
    virtual void onFirstRun() {}  ///< Once, before its first frame or physics call.
    virtual void onFrame() { leave(Call::Frame); }
    virtual void onLateFrame() { leave(Call::LateFrame); }
    virtual void onPhysicsStep() { leave(Call::PhysicsStep); }
    virtual void onInterfacePass() { leave(Call::InterfacePass); }
    virtual void onLimbPass(int /*layer*/) {}
    virtual void onDisable() {}
    virtual void onDestroy() {}  ///< Only if it was created.

    // These reach disabled components too.
    virtual void onContactBegin(const Contact&) {}
    virtual void onContactStay(const Contact&) { leave(Call::ContactStay); }
    virtual void onContactEnd(const Contact&) {}
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) { leave(Call::TriggerStay); }
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onParticleHit(SceneObject& /*emitter*/) {}
    virtual void onSeen() { leave(Call::Seen); }
    virtual void onUnseen() { leave(Call::Unseen); }

    virtual void onPause(bool /*paused*/) {}  ///< The application lost or regained the player's attention.
    virtual void onQuit() {}

    /// For the engine's systems, after SceneObject::reportMoves: the object's place in the world has changed. It is
    /// not called again until that place has been read, and it must do no more than take a note.
    virtual void onMoved() {}

private:
    friend class SceneObject;
    friend class World;

    static constexpr unsigned bit(Call call) { return 1u << static_cast<unsigned>(call); }
    void leave(Call call) { unusedCalls_ |= bit(call); }
    /// Makes the lifetime calls that are owed, given the object's activity and `enabled_`.
    void catchUp();

    SceneObject* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    std::array<int, kPhaseCount> phasePlaces_{-1, -1, -1, -1};
    unsigned unusedCalls_ = 0;
    bool enabled_ = true;
    bool live_ = false;
    bool created_ = false;
    bool hasRun_ = false;
    bool destroyed_ = false;
};

void reportFault(const Entity& culprit, const std::exception& error);

/// Runs game code on behalf of `culprit`, so that a fault ends only this call. False if it faulted.
template <class F>
bool guarded(const Entity& culprit, F&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        reportFault(culprit, error);
        return false;
    }
}

}  // namespace engine
