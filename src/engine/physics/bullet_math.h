/*
 * Converts vectors, rotations and places between the engine's types and Bullet's. Mind the order
 * of a quaternion's parts: Bullet's constructor takes w last, the engine's takes it first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/rotation.h"

namespace engine {

inline btVector3 toBullet(const Vec3& v) {
    return {v.x, v.y, v.z};
}

inline btTransform toBullet(const Vec3& position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, toBullet(position));
}

inline Vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat fromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

}  // namespace engine
