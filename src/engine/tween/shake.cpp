/*
 * Shakes an object's position, rotation or scale by adding an offset to its value at rest.
 * drawSwings() picks the turning points in advance and offsetAt() finds the place between them at
 * each step. Shakes of the same property and object share one Displacement, to which each reports
 * how its own share has changed.
 */
#include <map>

#include "engine/base/services.h"
#include "engine/math/random.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace engine::tween {

namespace {

/// A property that one or more shakes hold away from its value at rest. They all work from that value, which is why
/// it comes back exactly.
template <class T>
class Displacement {
public:
    /// The property's new value, once one shake's share has changed from `before` to `after`.
    T update(const T& current, const Vec3& before, const Vec3& after) {
        // shown_ is empty at first, so the first call takes the current value as rest. Later, with
        // rest 5 and offset 2, 7 is shown; if other code then sets 8, rest becomes 6, and that is
        // what remains after the shakes.
        const bool changedByOthers = current != shown_;
        if (changedByOthers) rest_ = without(current, offset_);
        shares_ += (after != Vec3(0)) - (before != Vec3(0));
        // With no share left the offset is set to exactly 0, as sums of floats need not cancel
        // out.
        offset_ = shares_ > 0 ? offset_ + after - before : Vec3(0);
        shown_ = with(rest_, offset_);
        return *shown_;
    }

private:
    static Vec3 with(const Vec3& value, const Vec3& offset) { return value + offset; }
    static Vec3 without(const Vec3& value, const Vec3& offset) { return value - offset; }
    static Quat with(const Quat& value, const Vec3& offset) { return value * fromAngles(offset); }
    static Quat without(const Quat& value, const Vec3& offset) { return value * inverse(fromAngles(offset)); }

    T rest_;
    std::optional<T> shown_;
    Vec3 offset_{0};
    int shares_ = 0;
};

/// The displacements of one property, by the object's serial. Each lasts as long as its shakes do.
template <class T, auto Setter>
class Displacements {
public:
    std::shared_ptr<Displacement<T>> of(const SceneObject& object) {
        // A count of 1 means that only this map still holds it, so its shakes are gone.
        std::erase_if(byObject_, [](const auto& entry) { return entry.second.use_count() == 1; });
        auto& displacement = byObject_[object.serial()];
        if (!displacement) displacement = std::make_shared<Displacement<T>>();
        return displacement;
    }

private:
    std::map<std::uint64_t, std::shared_ptr<Displacement<T>>> byObject_;
};

/// The offsets at which the shake turns round, from rest to rest.
std::vector<Vec3> drawSwings(const Shake& shake, float seconds) {
    // At 10 swings per second, 0.5 seconds give a count of 5: four offsets with fades of 1, 0.8,
    // 0.6 and 0.4, between two rests. The minimum of 2 lets even a short shake leave rest once.
    const int count = std::max(2, truncateToInt(shake.swings * seconds));
    Random& random = service<Random>();
    std::vector<Vec3> swings{Vec3(0)};
    Vec3 direction = random.direction();
    for (int i = 0; i < count - 1; ++i) {
        const float fade = shake.fades ? 1 - static_cast<float>(i) / count : 1;
        swings.push_back(direction * shake.strength * fade);
        const float stray = random.between(-shake.randomness, shake.randomness);
        direction = turnAbout(random.direction(), stray) * -direction;
    }
    swings.emplace_back(0);
    return swings;
}

Vec3 offsetAt(const std::vector<Vec3>& swings, float progress) {
    // With 6 points, progress 0.5 gives place 2.5, halfway between points 2 and 3. At progress 1
    // there is no next point, hence the last one.
    const float place = progress * (swings.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return index + 1 < swings.size() ? blend(swings[index], swings[index + 1], place - index) : swings.back();
}

template <class T, auto Getter, auto Setter>
Tween shakeProperty(SceneObject& object, const Shake& shake, float seconds) {
    // Setter is part of the type, which keeps position and scale apart though both are Vec3.
    const auto displacement = service<Displacements<T, Setter>>().of(object);
    // The step and the tidy-up each hold a copy of this, so the share sits behind a pointer.
    // Otherwise the tidy-up would find a share of 0 and take nothing back.
    const auto displace = [&object, displacement, share = std::make_shared<Vec3>(0)](const Vec3& offset) {
        (object.*Setter)(displacement->update((object.*Getter)(), *share, offset));
        *share = offset;
    };
    const auto step = [displace, swings = drawSwings(shake, seconds)](float progress) {
        displace(offsetAt(swings, progress));
    };
    return drive(object, seconds, step, [displace] { displace(Vec3(0)); }).ease(Ease::Linear);
}

}  // namespace

Tween shakePosition(Ref<SceneObject> object, const Shake& shake, float seconds) {
    return shakeProperty<Vec3, &SceneObject::localPosition, &SceneObject::setLocalPosition>(*object, shake, seconds);
}

Tween shakeRotation(Ref<SceneObject> object, const Shake& shake, float seconds) {
    return shakeProperty<Quat, &SceneObject::localRotation, &SceneObject::setLocalRotation>(*object, shake, seconds);
}

Tween shakeScale(Ref<SceneObject> object, const Shake& shake, float seconds) {
    return shakeProperty<Vec3, &SceneObject::localScale, &SceneObject::setLocalScale>(*object, shake, seconds);
}

}  // namespace engine::tween
