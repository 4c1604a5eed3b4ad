/*
 * Builds the tweens of a scene object's position, angles and scale, and the general ones beneath
 * them. Most functions pick a Channel and pass it to a helper that makes a step from it, while
 * turnBy() makes its own. drive() wraps the step in a state and hands it to the Tweens service,
 * which calls it when it advances. Nothing moves during the starting call itself, so options
 * chained onto it count from the first step.
 */
#include "engine/tween/tween.h"

#include "engine/base/services.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace engine::tween {

namespace {

/// One of an object's vectors, as a tween reads and writes it.
struct Channel {
    Vec3 (*get)(const SceneObject&);
    void (SceneObject::*set)(const Vec3&);
};

constexpr Channel kPosition{[](const SceneObject& o) { return o.position(); }, &SceneObject::setPosition};
constexpr Channel kLocalPosition{[](const SceneObject& o) { return o.localPosition(); },
                                 &SceneObject::setLocalPosition};
constexpr Channel kAngles{[](const SceneObject& o) { return o.angles(); }, &SceneObject::setAngles};
constexpr Channel kLocalAngles{[](const SceneObject& o) { return o.localAngles(); }, &SceneObject::setLocalAngles};
constexpr Channel kScale{[](const SceneObject& o) { return o.localScale(); }, &SceneObject::setLocalScale};

// A step runs only while its target exists, so the ones below may hold a plain reference to it.

Tween changeTo(SceneObject& object, Channel channel, const Vec3& to, float seconds) {
    const auto get = [&object, channel] { return channel.get(object); };
    const auto set = [&object, channel](const Vec3& now) { (object.*channel.set)(now); };
    return property(object, get, set, to, seconds);
}

Tween changeAxisTo(SceneObject& object, Channel channel, Axis axis, float to, float seconds) {
    const int index = static_cast<int>(axis);
    const auto get = [&object, channel, index] { return channel.get(object)[index]; };
    const auto set = [&object, channel, index](float now) {
        // Read anew at each step, so only the chosen axis is overwritten: at (1, 2, 3), a Y of 5
        // gives (1, 5, 3).
        Vec3 whole = channel.get(object);
        whole[index] = now;
        (object.*channel.set)(whole);
    };
    return property(object, get, set, to, seconds);
}

Tween changeBy(SceneObject& object, Channel channel, const Vec3& offset, float seconds) {
    // Adds only what is new since the last step: for an offset of 4, progress 0.25 and then 0.75
    // add 1 and 2. When progress falls, on a backward or a new pass, the difference is negative
    // and takes the way back off, so repeats do not travel farther each time.
    return drive(object, seconds, [&object, channel, offset, done = 0.0f](float progress) mutable {
        (object.*channel.set)(channel.get(object) + offset * (progress - done));
        done = progress;
    });
}

/// Each angle turns by itself, so that a camera never rolls on its way.
template <class Goal>
Tween turnTo(SceneObject& object, Channel channel, Goal goal, float seconds) {
    // Start and goal are read at the first step, not when the tween is made. From 350 to 10
    // degrees the turn is 20, so the setter gets values up to 370 instead of going back through
    // 180.
    auto step = [&object, channel, goal, from = std::optional<Vec3>(), turn = Vec3()](float progress) mutable {
        if (!from) {
            from = channel.get(object);
            const Vec3 to = goal();
            for (int i = 0; i < 3; ++i) turn[i] = angleDifference((*from)[i], to[i]);
        }
        (object.*channel.set)(*from + turn * progress);
    };
    return drive(object, seconds, step);
}

}  // namespace

Tween move(Ref<SceneObject> object, const Vec3& to, float seconds) {
    return changeTo(*object, kPosition, to, seconds);
}

Tween moveLocal(Ref<SceneObject> object, const Vec3& to, float seconds) {
    return changeTo(*object, kLocalPosition, to, seconds);
}

Tween move(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return changeAxisTo(*object, kPosition, axis, to, seconds);
}

Tween moveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return changeAxisTo(*object, kLocalPosition, axis, to, seconds);
}

Tween moveBy(Ref<SceneObject> object, const Vec3& offset, float seconds) {
    return changeBy(*object, kPosition, offset, seconds);
}

Tween moveLocalBy(Ref<SceneObject> object, const Vec3& offset, float seconds) {
    return changeBy(*object, kLocalPosition, offset, seconds);
}

Tween turn(Ref<SceneObject> object, const Vec3& degrees, float seconds) {
    const auto goal = [degrees] { return degrees; };
    return turnTo(*object, kAngles, goal, seconds);
}

Tween turnLocal(Ref<SceneObject> object, const Vec3& degrees, float seconds) {
    const auto goal = [degrees] { return degrees; };
    return turnTo(*object, kLocalAngles, goal, seconds);
}

Tween turnBy(Ref<SceneObject> object, const Vec3& degrees, float seconds) {
    // Multiplies by the change since the last step, so turns made by others in between are kept.
    // The angles are scaled before they become a rotation, which is what allows 360: progress 0.5
    // gives 180, while a blend toward the finished rotation, which equals none, would not move.
    // normalize() keeps rounding errors from piling up.
    return drive(*object, seconds, [object, degrees, done = kNoRotation](float progress) mutable {
        const Quat now = fromAngles(degrees * progress);
        object->setLocalRotation(normalize(object->localRotation() * inverse(done) * now));
        done = now;
    });
}

Tween face(Ref<SceneObject> object, const Vec3& point, float seconds) {
    const auto goal = [object, point] { return object->anglesFacing(point); };
    return turnTo(*object, kAngles, goal, seconds);
}

Tween scale(Ref<SceneObject> object, const Vec3& to, float seconds) {
    return changeTo(*object, kScale, to, seconds);
}

Tween scale(Ref<SceneObject> object, float to, float seconds) {
    return scale(object, Vec3(to), seconds);
}

Tween scale(Ref<SceneObject> object, Axis axis, float to, float seconds) {
    return changeAxisTo(*object, kScale, axis, to, seconds);
}

Tween drive(Entity& target, float seconds, std::function<void(float)> step, std::function<void()> tidyUp) {
    // A duration of 0 counts as finished at the first advance past any delay: the step runs once,
    // with the final progress.
    const double duration = seconds > 0 ? seconds : 0;  // Also for a time that is no number.
    return service<Tweens>().add(
        {.target = &target, .step = std::move(step), .tidyUp = std::move(tidyUp), .duration = duration});
}

Tween timer(Entity& target, float seconds) {
    // The step does nothing but has to exist, as advancing calls it without a check.
    return drive(target, seconds, [](float) {});
}

void stopAll(const Entity& target) {
    service<Tweens>().stopAll(target);
}

int count() {
    return service<Tweens>().count();
}

}  // namespace engine::tween
