#pragma once

#include <memory>

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

class Body;
struct Proxy;

/// Gives its object a shape that casts can hit. A solid one blocks and makes contacts; a trigger only reports what
/// enters it. It follows its object's place and scale, and moves with the nearest Body at or above it.
class Collider : public Component {
public:
    Vec3 offset{0};  ///< The shape's centre, in the object's own space.

    bool isTrigger() const { return trigger; }
    void setTrigger(bool isTrigger);
    /// Call it after changing the measures of a collider that is already in play. A new one needs no call.
    void reshape();

    /// Where it is now, in the world.
    virtual Shape shape() const = 0;
    Bounds bounds() const { return shape().bounds(); }
    /// The body that it moves with, if any.
    Ref<Body> body() const;

    static void describe(Description<Collider>& d);

private:
    friend class Body;
    friend class Character;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void onMoved() override { reshape(); }

    bool trigger = false;
    std::shared_ptr<Proxy> proxy_;  ///< Its entry in the index, while it is live.
};

/// A box along its object's axes.
class BoxCollider : public Collider {
public:
    Vec3 size{1};
    bool standing = false;  ///< `offset` is the middle of its base instead of its centre.

    Shape shape() const override;
    static void describe(Description<BoxCollider>& d);
};

/// A ball, which grows with the largest of its object's scales.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    Shape shape() const override;
    static void describe(Description<SphereCollider>& d);
};

/// A cylinder with round ends.
class CapsuleCollider : public Collider {
public:
    enum class Axis { x, y, z };

    float radius = 0.5f;
    float height = 2;     ///< From tip to tip.
    Axis axis = Axis::y;  ///< Which of its object's axes it lies along.

    Shape shape() const override;
    static void describe(Description<CapsuleCollider>& d);
};

}  // namespace engine
