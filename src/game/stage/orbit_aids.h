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

/// Keeps a camera out of the ground. List it after the component that places the camera.
class HeightFloor : public Component {
public:
    float lowest = 0.5f;

    static void describe(Description<HeightFloor>& d);

private:
    void onLateFrame() override;
};
