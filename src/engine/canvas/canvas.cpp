/*
 * Keeps the screen's outermost canvases as large as the screen, and lists the live canvases in
 * drawing order. Enabling and disabling maintain the roster that the list is made from.
 */
#include "engine/canvas/canvas.h"

#include "engine/canvas/rect.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

void Canvas::describe(Description<Canvas>& d) {
    SETTINGS(d, order, inWorld, facesCamera);
}

void CanvasGroup::describe(Description<CanvasGroup>& d) {
    SETTINGS(d, opacity, usable, takesPointer);
}

void Canvas::onCreate() {
    fitScreen();
}

void Canvas::onEnable() {
    roster<Canvas>().join(*this);
}

void Canvas::onDisable() {
    roster<Canvas>().leave(*this);
}

void Canvas::fitScreen() {
    if (inWorld || (object().parent() && object().parent()->findAbove<Canvas>())) return;
    const Ref<Rect> existing = object().find<Rect>();
    Rect& rect = existing ? *existing : object().add<Rect>();
    rect.resize(screenSize());
    // Puts the bottom left corner at the screen's origin: if the area starts at (-400, -300), the
    // object goes to (400, 300).
    const Vec3 origin(-rect.area().low, 0);
    if (object().position() != origin) object().setPosition(origin);
}

std::vector<Canvas*> canvasesInOrder(bool inWorld) {
    std::vector<Canvas*> canvases;
    roster<Canvas>().forEach([&](Canvas& canvas) {
        if (canvas.inWorld == inWorld) canvases.push_back(&canvas);
    });
    // Equal orders fall back on the serial, so that the sequence is the same in each frame.
    std::ranges::sort(canvases, {}, [](const Canvas* c) { return std::pair(c->order, c->object().serial()); });
    return canvases;
}

}  // namespace engine
