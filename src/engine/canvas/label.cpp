/*
 * Lists the label's settings on top of those of `Visual`, with `setText` as an operation.
 */
#include "engine/canvas/label.h"

#include "engine/scene/scene.h"

namespace engine {

void Label::describe(Description<Label>& d) {
    d.extends<Visual>();
    SETTINGS(d, text, size, weight, align, wraps, shrinks);
    OPERATIONS(d, setText);
}

}  // namespace engine
