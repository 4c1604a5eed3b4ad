#pragma once

// Tweens of what a canvas shows.

#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Image;
class Label;
class Visual;

namespace tween {

/// Of an image or a label.
Tween color(Ref<Visual> visual, const Color& to, float seconds);
Tween opacity(Ref<Visual> visual, float to, float seconds);
Tween opacity(Ref<CanvasGroup> group, float to, float seconds);
Tween fill(Ref<Image> image, float to, float seconds);
/// Writes `text` into the label letter by letter, at an even pace. Colour tags take no time and are never cut.
Tween type(Ref<Label> label, std::string text, float seconds);

}  // namespace tween
}  // namespace engine
