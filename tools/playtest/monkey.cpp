/*
 * Plays at random: until enough frames have run, it picks a whim, carries it out through the
 * shared hands and lets some frames pass. Keys, the holding finger and the stick can stay down
 * from one whim to the next, so `letGo` has to follow the last one.
 */
#include "playtest/monkey.h"

#include "engine/canvas/control.h"
#include "engine/canvas/hit_test.h"
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "playtest/hands.h"

namespace playtest {
namespace {

constexpr int kLongestPause = 20;    ///< Frames between two whims.
constexpr int kDozeOdds = 25;        ///< One whim in so many is followed by a doze,
constexpr int kDoze = 240;           ///< of this many frames: enough to sit through an ad.
constexpr float kLongestDrag = 300;  ///< Pixels along each axis.

/// A player without a plan. Its chances are its own, so that the game's stay as they would be.
class Monkey {
public:
    // Adding the frames already run gives a later call in the same run a different sequence.
    explicit Monkey(Run& run) : run_(run), random_(run.setup().game.seed + run.framesRun()) {}

    void followWhim() {
        using Whim = void (Monkey::*)();
        // `pressControl` stands here twice, which gives it two chances in seven.
        static constexpr Whim kWhims[] = {&Monkey::pressControl, &Monkey::pressControl, &Monkey::holdOrRelease,
                                          &Monkey::tapAnywhere,  &Monkey::dragAnywhere, &Monkey::steer,
                                          &Monkey::toggleKey};
        (this->*pick(kWhims))();
        // The upper bound is exclusive, as `pick` needs it for its index, so an ordinary pause
        // lasts 1 to 19 frames.
        run_.frames(random_.whole(0, kDozeOdds) == 0 ? kDoze : random_.whole(1, kLongestPause));
    }

    void letGo() {
        hands().holding.lift();
        for (const std::string& key : heldKeys_) input().releaseKey(key);
        // Comes last because it runs a frame, in which the game sees all these releases together.
        releaseStick(run_);
    }

private:
    template <class Range>
    auto pick(const Range& range) -> std::ranges::range_value_t<Range> {
        // The range must not be empty; callers with a list of controls check that first.
        return range[random_.whole(0, static_cast<int>(std::size(range)))];
    }

    Vec2 anyOffset() { return Vec2{random_.between(-1, 1), random_.between(-1, 1)}; }
    // Maps -1..1 to a share of the screen: an offset of (0, -0.5) becomes (0.5, 0.25) of its size.
    Vec2 anyPoint() { return screenSize() * (anyOffset() + 1.0f) / 2.0f; }

    void pressControl() {
        if (const auto controls = pressableControls(); !controls.empty()) press(run_, pick(controls)->object());
    }

    void holdOrRelease() {
        if (hands().holding.down()) return release(run_);
        if (const auto controls = pressableControls(); !controls.empty()) hold(run_, pick(controls)->object());
    }

    // Runs no frame itself; the pause after the whim does.
    void tapAnywhere() {
        hands().tapping.press(anyPoint());
        hands().tapping.lift();
    }

    void dragAnywhere() {
        const Vec2 from = anyPoint();
        const Vec2 offset = anyOffset() * kLongestDrag;
        drag(run_, from, offset, random_.between(0, 0.4f));
    }

    void steer() {
        const bool rests = random_.whole(0, 4) == 0;
        if (rests || !tiltStick(run_, normalized(anyOffset()))) releaseStick(run_);
    }

    void toggleKey() {
        List<std::string> keys{"W", "A", "S", "D", "Space", "Escape"};
        for (const Ref<Control> control : pressableControls()) {
            if (!control->key.empty()) keys.push_back(control->key);
        }
        // Held keys stay eligible even when the control that named them is gone. It also makes
        // their release likelier: with only W held and no control keys, W fills two of seven
        // places.
        keys.insert(keys.end(), heldKeys_.begin(), heldKeys_.end());
        const std::string key = pick(keys);
        // Erasing finds the key only if it is held; then it goes up, otherwise down.
        const bool down = heldKeys_.erase(key) == 0;
        if (down) heldKeys_.insert(key);
        setKey(run_, key, down);
    }

    Run& run_;
    Random random_;
    std::set<std::string> heldKeys_;
};

void disableControls(const std::string& name) {
    for (const Ref<Control> control : findAllInScene<Control>(SceneObject::Search::All)) {
        if (control->object().name().starts_with(name)) control->usable = false;
    }
}

}  // namespace

void monkey(Run& run, float seconds, const std::optional<std::string>& spared) {
    Monkey player(run);
    // Counts frames, not whims, since a drag takes longer than a tap. The last whim may run past
    // the end.
    for (const auto end = run.framesRun() + framesIn(seconds); run.framesRun() < end;) {
        // Repeated before each whim, because play can bring up new controls or make old ones
        // usable again.
        if (spared) disableControls(*spared);
        player.followWhim();
    }
    player.letGo();
}

}  // namespace playtest
