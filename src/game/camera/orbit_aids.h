#pragma once

#include "engine/canvas/pointer.h"
#include "game/camera/orbit_camera.h"
#include "game/prelude.h"

/// The surface on which the player drags to turn an orbiting camera.
class OrbitDrag : public Component, public DragListener {
public:
    Ref<CameraFollow> camera;

    void onDrag(const Pointer& pointer) override;

    static void describe(Description<OrbitDrag>& d);
};

/// The point that an orbiting camera follows in the hero's place. It trails the hero a little, and slides along the
/// line of sight so that the camera eases to a new distance and stays out of the ground. List it before the camera.
class OrbitFocus : public Component {
public:
    Ref<CameraFollow> camera;
    Ref<SceneObject> hero;
    float heroLag = 0.07f;  ///< Seconds in which it closes two thirds of the gap to the hero ...
    float zoomLag = 0.6f;   ///< ... and to the camera's distance.
    float lowest = 0.5f;    ///< The camera's least height.
    float aside = 0.14f;    ///< A share of the distance, to the right: so the hero does not hide what is aimed at.
    float fieldOfView = 60;

    static void describe(Description<OrbitFocus>& d);

private:
    void onFirstRun() override;
    void onLateFrame() override;
    /// Less than `wanted` beside a wall, which the camera would otherwise enter.
    float roomAside(float wanted) const;

    Vec3 trailing_{0};
    float shift_ = 0;
    float distance_ = 0;
};
