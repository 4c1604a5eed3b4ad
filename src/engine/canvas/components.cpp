/*
 * Enters the canvas components in a registry, in two groups: those that lay out, group and draw,
 * then those that take the player's input. The includes supply the complete types that the
 * registration names.
 */
#include "engine/canvas/components.h"

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/label.h"
#include "engine/canvas/list_layout.h"
#include "engine/canvas/rect.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_input.h"
#include "engine/content/registry.h"

namespace engine {

void registerCanvasComponents(Registry& registry) {
    registry.add<Canvas, CanvasGroup, Rect, ListLayout, Image, Label>();
    registry.add<Button, HoldButton, DragSurface, Slider, ScrollBar, ScrollView, TextInput, Joystick>();
}

}  // namespace engine
