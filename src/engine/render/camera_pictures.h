#pragma once

#include <functional>

#include "engine/render/gl.h"

namespace engine {

class Camera;

/// Gives the canvas what a camera drew this frame: premultiplied, bottom row first. Null when it drew no picture.
using CameraPictures = std::function<const gl::Texture*(const Camera&)>;

}  // namespace engine
