/*
 * Ties a collider to the shared index and turns its settings into a world-space Shape. Enabling
 * adds a proxy and disabling drops it. Changes in between only mark that proxy stale, so shape()
 * is read again at the index's next sync, not at once.
 */
#include "engine/physics/collider.h"

#include "engine/content/description.h"
#include "engine/physics/body.h"
#include "engine/physics/casts.h"
#include "engine/physics/touches.h"

namespace engine {

void Collider::describe(Description<Collider>& d) {
    SETTINGS(d, trigger, offset);
}

void Collider::setTrigger(bool isTrigger) {
    trigger = isTrigger;
    reshape();
}

// Without a proxy there is nothing to refresh, since add() marks each new one stale anyway.
void Collider::reshape() {
    if (proxy_) service<ColliderIndex>().markStale(*proxy_);
}

Ref<Body> Collider::body() const {
    // Starts at the collider's own object. A body that is not live is passed over, so the next
    // live one above takes its colliders.
    for (Ref<SceneObject> at = object(); at; at = at->parent()) {
        if (const Ref<Body> found = at->find<Body>(); found && found->live()) return found;
    }
    return {};
}

void Collider::onEnable() {
    object().reportMoves();
    proxy_ = service<ColliderIndex>().add(*this);
}

void Collider::onDisable() {
    service<ColliderIndex>().remove(*proxy_);
    proxy_.reset();
}

void Collider::onDestroy() {
    service<Touches>().endAllOf(*this);
}

void BoxCollider::describe(Description<BoxCollider>& d) {
    d.extends<Collider>();
    SETTINGS(d, size, standing);
}

Shape BoxCollider::shape() const {
    const Vec3 center = standing ? offset + kUp * size.y / 2.0f : offset;
    return Shape::box(object().toWorld(center), abs(size * object().worldScale()) / 2.0f, object().rotation());
}

void SphereCollider::describe(Description<SphereCollider>& d) {
    d.extends<Collider>();
    SETTINGS(d, radius);
}

Shape SphereCollider::shape() const {
    const Vec3 scale = abs(object().worldScale());
    return Shape::sphere(object().toWorld(offset), radius * std::max({scale.x, scale.y, scale.z}));
}

void CapsuleCollider::describe(Description<CapsuleCollider>& d) {
    d.extends<Collider>();
    SETTINGS(d, radius, height, axis);
}

Shape CapsuleCollider::shape() const {
    const Vec3 scale = abs(object().worldScale());
    const int along = static_cast<int>(axis);
    const float worldRadius = radius * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    Vec3 halfSpine(0);
    // Height 2 and radius 0.5 at scale 1 leave a half spine of 0.5. A capsule wider than it is
    // tall stops at 0 and becomes a ball.
    halfSpine[along] = std::max(height * scale[along] / 2 - worldRadius, 0.0f);
    return {.center = object().toWorld(offset), .halfSpine = object().rotation() * halfSpine, .radius = worldRadius};
}

}  // namespace engine
