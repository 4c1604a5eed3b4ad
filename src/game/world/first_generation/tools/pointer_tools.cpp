/*
 * Drags an object with the pointer and lets it glide on afterwards. A press fixes the depth and
 * the grip, the frames that follow move the object and keep the latest step as its velocity, and
 * the release leaves that velocity to the glide.
 */
#include "game/world/first_generation/tools/pointer_tools.h"

#include "engine/camera/camera.h"
#include "engine/platform/input.h"
#include "engine/scene/scene.h"

void Drag::describe(Description<Drag>& d) {
    SETTINGS(d, SmoothTime);
    STATE(d, _velocity, _underInertia, _time);
}

void Drag::onPointerDown(const Pointer& pointer) {
    // Or the first step would count from where the last drag ended, and a mere click would fling it.
    _curPosition = object().position();
    _velocity = Vec3(0);

    _screenPoint = mainCamera()->toScreen(_curPosition);
    _offset = _curPosition - mainCamera()->fromScreen({pointer.position, _screenPoint.z});
    _underInertia = false;
    held_ = true;
}

void Drag::onPointerUp(const Pointer&) {
    held_ = false;
    _underInertia = true;
}

void Drag::onFrame() {
    if (held_) followPointer();
    // While it is held, the lines below keep _time at 0, so a glide starts from there. Even a
    // SmoothTime of 0 allows one step.
    if (_underInertia && _time <= SmoothTime) return glide();
    _underInertia = false;
    _time = 0;
}

void Drag::followPointer() {
    _curScreenPoint = {input().pointerPosition(), _screenPoint.z};
    const Vec3 position = mainCamera()->fromScreen(_curScreenPoint) + _offset;
    // Holding still before letting go makes this zero, and then there is no glide to see.
    _velocity = position - std::exchange(_curPosition, position);
    object().setPosition(position);
}

void Drag::glide() {
    object().moveBy(_velocity);
    _velocity = blend(_velocity, Vec3(0), _time);
    _time += frameTime();
}
