/*
 * Starts tweens that write straight into the members of canvas elements through value(), except
 * that type() rebuilds the label's text at each step.
 */
#include "engine/tween/canvas.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rich_text.h"

namespace engine::tween {

Tween color(Ref<Visual> visual, const Color& to, float seconds) {
    return value(*visual, visual->color, to, seconds);
}

Tween opacity(Ref<Visual> visual, float to, float seconds) {
    return value(*visual, visual->color.a, to, seconds);
}

Tween opacity(Ref<CanvasGroup> group, float to, float seconds) {
    return value(*group, group->opacity, to, seconds);
}

Tween fill(Ref<Image> image, float to, float seconds) {
    return value(*image, image->fill, to, seconds);
}

Tween type(Ref<Label> label, std::string text, float seconds) {
    // Keeps its own copy of the text and counts the letters once. With 8 letters, progress 0.5
    // shows 4. The end sets the whole text.
    const auto step = [label, text, letters = lettersOf(text).size()](float progress) {
        label->text = progress < 1 ? firstLetters(text, roundToInt(progress * letters)) : text;
    };
    return drive(*label, seconds, step).ease(Ease::Linear);
}

}  // namespace engine::tween
