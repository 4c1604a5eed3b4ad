/*
 * Converts between world, viewport and screen points, and picks the camera to use. The conversions
 * and the projection matrix all rest on halfSpread(), so they agree on the field of view and the
 * shape of the view. Screen points are viewport points scaled by the view's size. Cameras join a
 * roster while enabled, from which screenCamera() chooses, whereas mainCamera() goes by tag and
 * ignores the roster.
 */
#include "engine/camera/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

/// A point in the camera's own plane projects as if it were this far in front.
constexpr float kLeastDepth = 1e-5f;

unsigned maskOf(const List<int>& layers) {
    unsigned mask = 0;
    // The index wraps at 32, which keeps the shift defined: layer 33 shares a bit with layer 1.
    for (const int layer : layers) mask |= 1u << (layer & 31);
    return mask;
}

}  // namespace

unsigned Camera::layerMask() const {
    // Hidden layers are taken out last, so a layer in both lists is not seen.
    return (onlyLayers.empty() ? ~0u : maskOf(onlyLayers)) & ~maskOf(hiddenLayers);
}

Vec2 Camera::viewSize() const {
    return drawsPicture() ? picture : screenSize();
}

Vec2 Camera::halfSpread() const {
    // The clamp keeps the tangent positive and finite. At 90 degrees the half height is 1, and a
    // view of 200 by 100 has a half width of 2.
    const float height = std::tan(std::clamp(fieldOfView, 0.1f, 179.0f) * kRadiansPerDegree / 2);
    const Vec2 size = viewSize();
    return {height * size.x / size.y, height};
}

Mat4 Camera::viewMatrix() const {
    // This undoes the object's placement: the translation acts on a point first, then the
    // conjugate, which is the inverse of a unit rotation.
    return glm::translate(glm::mat4_cast(conjugate(object().rotation())), -object().position());
}

Mat4 Camera::projection() const {
    const Vec2 spread = halfSpread();
    return glm::perspectiveLH_NO(2 * std::atan(spread.y), spread.x / spread.y, nearRange, farRange);
}

Vec3 Camera::toViewport(const Vec3& worldPoint) const {
    const Vec3 local = conjugate(object().rotation()) * (worldPoint - object().position());
    // This avoids a division by zero; the z returned is still the true one. With a 90 degree view,
    // a point 5 up and 10 ahead has a viewport y of 0.5 + 5 / 20 = 0.75.
    const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
    return {0.5f + Vec2(local) / (2 * depth * halfSpread()), local.z};
}

Vec3 Camera::toScreen(const Vec3& worldPoint) const {
    return toViewport(worldPoint) * Vec3(viewSize(), 1);
}

Vec3 Camera::fromViewport(const Vec3& viewportPoint) const {
    // The reverse of toViewport: at 90 degrees, y 0.75 becomes 0.5 at distance 1, and a z of 10
    // makes that 5 up and 10 ahead.
    const Vec3 direction((2.0f * Vec2(viewportPoint) - 1.0f) * halfSpread(), 1);
    return object().position() + object().rotation() * direction * viewportPoint.z;
}

Vec3 Camera::fromScreen(const Vec3& screenPoint) const {
    return fromViewport(screenPoint / Vec3(viewSize(), 1));
}

Camera::Ray Camera::rayThrough(const Vec2& screenPoint) const {
    // Both ends lie on the same line of sight, so their difference gives the direction; it needs
    // farRange to exceed nearRange.
    const Vec3 origin = fromScreen({screenPoint, nearRange});
    return {origin, normalized(fromScreen({screenPoint, farRange}) - origin)};
}

void Camera::onEnable() {
    roster<Camera>().join(*this);
}

void Camera::onDisable() {
    roster<Camera>().leave(*this);
}

void Camera::describe(Description<Camera>& d) {
    SETTINGS(d, fieldOfView, nearRange, farRange, priority, onlyLayers, hiddenLayers, picture);
    d.expects("0 < nearRange < farRange",
              [](const Camera& camera) { return camera.nearRange > 0 && camera.nearRange < camera.farRange; });
}

Ref<Camera> mainCamera() {
    const Ref<SceneObject> object = findTagged("MainCamera");
    return object ? object->find<Camera>() : nullptr;
}

Ref<Camera> screenCamera() {
    Camera* best = nullptr;
    roster<Camera>().forEach([&](Camera& camera) {
        // With >= a camera met later wins a tie in priority.
        if (!camera.drawsPicture() && (!best || camera.priority >= best->priority)) best = &camera;
    });
    return best;
}

}  // namespace engine
