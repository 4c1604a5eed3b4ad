#pragma once

#include "engine/scene/component.h"

namespace engine {

/// A point of view that looks along its object's forward axis. Of the live cameras that draw to the screen, the one
/// with the highest priority does, and among equals the one enabled last.
///
/// A viewport point runs from (0, 0) at the bottom left to (1, 1); a screen point counts pixels from the same corner.
/// The z of either is the distance along the forward axis, negative behind the camera.
class Camera : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;  ///< Of length 1.
    };

    float fieldOfView = 60;  ///< Vertical, in degrees.
    float nearRange = 0.3f;
    float farRange = 1000;
    int priority = 0;
    List<int> onlyLayers;    ///< It sees just these, unless the list is empty.
    List<int> hiddenLayers;  ///< It never sees these.
    Vec2 picture{0};         ///< With a size in pixels it draws for a canvas image: no sky, no fog, a clear background.

    bool drawsPicture() const { return picture.x >= 1 && picture.y >= 1; }
    unsigned layerMask() const;
    /// Of its picture, or else of the screen.
    Vec2 viewSize() const;
    Mat4 viewMatrix() const;
    Mat4 projection() const;

    Vec3 toViewport(const Vec3& worldPoint) const;
    Vec3 toScreen(const Vec3& worldPoint) const;
    Vec3 fromViewport(const Vec3& viewportPoint) const;
    Vec3 fromScreen(const Vec3& screenPoint) const;
    /// Starts on the near plane.
    Ray rayThrough(const Vec2& screenPoint) const;

    static void describe(Description<Camera>& d);

private:
    void onEnable() override;
    void onDisable() override;
    /// Half the view's width and height at distance 1.
    Vec2 halfSpread() const;
};

/// The camera of the first active object tagged "MainCamera", even while that camera is disabled.
Ref<Camera> mainCamera();
/// The one that draws the screen, if any does.
Ref<Camera> screenCamera();

}  // namespace engine
