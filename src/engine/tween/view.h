#pragma once

// Tweens of how the 3D picture looks.

#include "engine/tween/tween.h"

namespace engine {

class Camera;
class Renderer;

namespace tween {

Tween materialColor(Ref<Renderer> renderer, const Color& to, float seconds);
Tween fieldOfView(Ref<Camera> camera, float degrees, float seconds);

}  // namespace tween
}  // namespace engine
