#pragma once

// Changes over time, started by one call:
//
//     tween::scale(object(), 1.2f, 0.1f).realTime().then(*this, [this] { Shrink(); });
//
// A tween takes its start value when it first advances. It belongs to its target: it goes on while that is inactive,
// and ends with it. Of two on one property the later sets the value, yet both run to their end and call back.
// See canvas.h for images and labels, and view.h for materials and cameras.

#include <optional>

#include "engine/scene/component.h"
#include "engine/tween/handle.h"

namespace engine::tween {

enum class Axis { X, Y, Z };

Tween move(Ref<SceneObject> object, const Vec3& to, float seconds);
Tween moveLocal(Ref<SceneObject> object, const Vec3& to, float seconds);
/// These leave the other two axes to whoever else moves the object.
Tween move(Ref<SceneObject> object, Axis axis, float to, float seconds);
Tween moveLocal(Ref<SceneObject> object, Axis axis, float to, float seconds);
/// Relative moves add up, with each other and with whatever else moves the object.
Tween moveBy(Ref<SceneObject> object, const Vec3& offset, float seconds);
Tween moveLocalBy(Ref<SceneObject> object, const Vec3& offset, float seconds);

/// To these Euler angles, each the shortest way round.
Tween turn(Ref<SceneObject> object, const Vec3& degrees, float seconds);
Tween turnLocal(Ref<SceneObject> object, const Vec3& degrees, float seconds);
/// Through the full angle about its own axes, so 360 is a whole turn. These add up too.
Tween turnBy(Ref<SceneObject> object, const Vec3& degrees, float seconds);
/// Until its forward axis points at `point`, as seen from where it is when the tween first advances.
Tween face(Ref<SceneObject> object, const Vec3& point, float seconds);

Tween scale(Ref<SceneObject> object, const Vec3& to, float seconds);
Tween scale(Ref<SceneObject> object, float to, float seconds);
Tween scale(Ref<SceneObject> object, Axis axis, float to, float seconds);

/// How a shake swings.
struct Shake {
    Vec3 strength{1};       ///< The widest swing on each local axis, in units or degrees. `Vec3(0.5f)` for all three.
    float swings = 10;      ///< Per second.
    float randomness = 90;  ///< Degrees by which a swing may stray from going straight back.
    bool fades = true;      ///< The swings die down toward the end.
};

// A shake leaves no drift, even when it is overlapped or stopped.
Tween shakePosition(Ref<SceneObject> object, const Shake& shake, float seconds);
Tween shakeRotation(Ref<SceneObject> object, const Shake& shake, float seconds);
Tween shakeScale(Ref<SceneObject> object, const Shake& shake, float seconds);

/// What all the others are made of: calls `step` each frame with the eased progress, from 0 to 1, for as long as
/// `target` exists. `tidyUp` runs if it is stopped before its end.
Tween drive(Entity& target, float seconds, std::function<void(float)> step, std::function<void()> tidyUp = {});

/// Any property of `target`, through its getter and setter.
template <class T, class Get, class Set>
Tween property(Entity& target, Get get, Set set, const T& to, float seconds) {
    return drive(target, seconds, [=, from = std::optional<T>()](float progress) mutable {
        if (!from) from = get();
        set(progress < 1 ? blend(*from, to, progress) : to);
    });
}

/// A number, vector or colour that is a member of `target`.
template <class T>
Tween value(Entity& target, T& member, const std::type_identity_t<T>& to, float seconds) {
    return property(
        target, [&member] { return member; }, [&member](const T& now) { member = now; }, to, seconds);
}

/// Changes nothing: a wait that belongs to `target`, for `then`.
Tween timer(Entity& target, float seconds);

/// Stops those of this very object or component, without their callbacks.
void stopAll(const Entity& target);
/// How many exist, paused ones included.
int count();

}  // namespace engine::tween
