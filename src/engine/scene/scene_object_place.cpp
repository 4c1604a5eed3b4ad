// Where a SceneObject is. Its place in the world is worked out when asked for, and kept until something above moves.

#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// a / b, and `fallback` on an axis where b is nothing.
Vec3 divided(const Vec3& a, const Vec3& b, const Vec3& fallback) {
    // With a fallback of zero, (6, 4, 2) / (2, 0, 1) gives (3, 0, 2).
    Vec3 result = fallback;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(b[axis]) > 1e-12f) result[axis] = a[axis] / b[axis];
    }
    return result;
}

}  // namespace

void SceneObject::refresh() const {
    const glm::mat3 axes = glm::mat3_cast(localRotation_);
    matrix_ = Mat4(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0), Vec4(axes[2] * localScale_.z, 0),
                   Vec4(localPosition_, 1));
    worldRotation_ = localRotation_;
    worldScale_ = localScale_;
    if (parent_) {
        // matrix() brings the parent up to date, and through it all above, so it must come before
        // the lines that read the parent's stored rotation and scale directly.
        matrix_ = parent_->matrix() * matrix_;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        worldScale_ *= parent_->worldScale_;
    }
    stale_ = false;
}

void SceneObject::markMoved() {
    // Refreshing a child refreshes its ancestors first, so below a stale object everything is
    // stale already and the walk can stop. Several moves with no reading in between therefore
    // reach onMoved once.
    if (stale_) return;
    stale_ = true;
    if (reportsMoves_) {
        for (const auto& component : components_) component->onMoved();
    }
    for (SceneObject* child : children_) child->markMoved();
}

void SceneObject::setLocalPosition(const Vec3& position) {
    if (position == localPosition_) return;
    // One infinite or NaN part is enough to make the sum not finite, so a single test covers all
    // three.
    if (!std::isfinite(position.x + position.y + position.z)) fault("a position must be finite");
    localPosition_ = position;
    markMoved();
}

void SceneObject::setLocalRotation(const Quat& rotation) {
    if (rotation == localRotation_) return;
    const float size = dot(rotation, rotation);
    if (!std::isfinite(size)) fault("a rotation must be finite");
    // Other code inverts rotations by conjugate, which holds only at unit length.
    localRotation_ = std::abs(size - 1) < 1e-6f ? rotation : glm::normalize(rotation);
    markMoved();
}

void SceneObject::setLocalScale(const Vec3& scale) {
    if (scale == localScale_) return;
    if (!std::isfinite(scale.x + scale.y + scale.z)) fault("a scale must be finite");
    localScale_ = scale;
    markMoved();
}

void SceneObject::setPosition(const Vec3& position) {
    setLocalPosition(parent_ ? parent_->toLocal(position) : position);
}

void SceneObject::setRotation(const Quat& rotation) {
    setLocalRotation(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation);
}

void SceneObject::setWorldScale(const Vec3& scale) {
    // An axis on which the parent is scaled to nothing keeps its local scale, as no value there
    // could reach the wanted one.
    setLocalScale(parent_ ? divided(scale, parent_->worldScale(), localScale_) : scale);
}

void SceneObject::faceAlong(const Vec3& direction, const Vec3& up) {
    if (normalized(direction) != Vec3(0)) setRotation(lookAlong(direction, up));
}

Vec3 SceneObject::toLocal(const Vec3& worldPoint) const {
    // Undoes refresh from the top down: ancestors first, then offset, turn and scale. For an
    // unturned top-level object at (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (4, 0, 0)
    // and then (2, 0, 0).
    const Vec3 inParent = parent_ ? parent_->toLocal(worldPoint) : worldPoint;
    return divided(glm::conjugate(localRotation_) * (inParent - localPosition_), localScale_, Vec3(0));
}

}  // namespace engine
