/*
 * Passes drags on to the camera's target, and places a focus point that trails the hero. Each late
 * frame eases position and distance, shortens the arm near the lowest height, then shifts the
 * point sideways as far as a wall allows.
 */
#include "game/camera/orbit_aids.h"

#include "engine/camera/camera.h"
#include "engine/physics/casts.h"
#include "engine/scene/scene.h"
#include "game/camera/follow_target.h"
#include "game/combat/damage.h"

void OrbitDrag::describe(Description<OrbitDrag>& d) {
    SETTINGS(d, camera);
}

void OrbitDrag::onDrag(const Pointer& pointer) {
    camera->CameraRotate(pointer.delta * BaseMonoManager::CameraSpece::CameraRotate::kDragPerPixel);
}

void OrbitFocus::describe(Description<OrbitFocus>& d) {
    SETTINGS(d, camera, hero, heroLag, zoomLag, lowest, aside, fieldOfView);
}

void OrbitFocus::onFirstRun() {
    // Starting from the current values spares the first frames a sweep from zero.
    trailing_ = hero->position();
    distance_ = camera->distance;
}

void OrbitFocus::onLateFrame() {
    trailing_ = blend(trailing_, hero->position(), frameTime() / heroLag);
    distance_ = blend(distance_, camera->distance, frameTime() / zoomLag);

    const Vec3 sight = camera->object().forward();
    const float room = trailing_.y + camera->height - lowest;
    // With sight.y 0.5, distance 6 and room 2, the drop of 3 is too much, and the arm becomes 4.
    const float arm = sight.y * distance_ > room ? room / sight.y : distance_;
    // The shift eases outward, but the wall's limit applies at once.
    shift_ = std::min(blend(shift_, arm * aside, frameTime() / heroLag), roomAside(arm * aside));
    object().setPosition(trailing_ + sight * (camera->distance - arm) + camera->object().right() * shift_);
    camera->object().get<Camera>().fieldOfView = fieldOfView;
}

float OrbitFocus::roomAside(float wanted) const {
    constexpr float kClearance = 0.4f;
    const auto wall =
        castRay(hero->position() + kUp, camera->object().right(), wanted + kClearance, layerBit(kBuildingLayer));
    // A wall at 1 leaves 0.6; one nearer than 0.4 gives a negative shift, to the other side.
    return wall ? wall->distance - kClearance : wanted;
}
