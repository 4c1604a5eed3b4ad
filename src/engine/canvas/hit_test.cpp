/*
 * Finds what lies under a screen point by walking the canvases from the front to the back, and
 * each tree from its last child to its first. The first object that takes the pointer wins, and
 * controlAt climbs from it to a listener. isPressable puts that search together with the checks of
 * groups, switches and screen bounds.
 */
#include "engine/canvas/hit_test.h"

#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/image.h"
#include "engine/canvas/rect.h"
#include "engine/platform/ads.h"
#include "engine/platform/screen.h"
#include "engine/scene/roster.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr float kFaintest = 0.01f;  ///< Less opacity than this cannot be seen.

// A false answer shuts out the whole branch, because topmostIn asks before it looks at the
// children.
bool letsPointerIn(const SceneObject& object) {
    const CanvasGroup* group = object.findAs<CanvasGroup>();
    return !group || !group->live() || (group->takesPointer && group->opacity >= kFaintest);
}

// A faint or empty image lets the pointer through, but a live listener on the same object takes it
// even so.
bool takesPointer(const SceneObject& object) {
    const Image* image = object.findAs<Image>();
    if (image && image->live() && image->takesPointer && image->color.a >= kFaintest && image->fill > 0) return true;
    return hasListener<PointerListener>(object);
}

SceneObject* topmostIn(SceneObject& object, const Area& parentArea, Vec2 point) {
    if (!letsPointerIn(object)) return nullptr;
    const Rect* rect = object.findAs<Rect>();
    const Area area = rect ? rect->area() : parentArea;
    const bool inside = area.contains(localPointOf(object, point));
    // Without clipping the search goes on, since children may stick out of their parent's
    // rectangle.
    if (rect && rect->clips && !inside) return nullptr;

    for (int i = object.childCount() - 1; i >= 0; --i) {
        SceneObject& child = object.child(i);
        // A canvas within this one has its own entry in canvasesInOrder, and is searched in its
        // own turn.
        if (!child.shown() || child.findAs<Canvas>()) continue;
        if (SceneObject* found = topmostIn(child, area, point)) return found;
    }
    return inside && takesPointer(object) ? &object : nullptr;
}

}  // namespace

Vec2 centerOf(const SceneObject& object) {
    return object.toWorld({areaOf(object).center(), 0});
}

Ref<SceneObject> topmostAt(Vec2 screenPoint) {
    const std::vector<Canvas*> canvases = canvasesInOrder(false);
    for (Canvas* canvas : std::views::reverse(canvases)) {
        if (SceneObject* found = topmostIn(canvas->object(), areaOf(canvas->object()), screenPoint)) return found;
    }
    return {};
}

Ref<SceneObject> controlAt(Vec2 screenPoint) {
    return nearestListening<PointerListener>(topmostAt(screenPoint));
}

// A scene without such an object has input on. Of several with the name, one active one is enough.
bool pointerInputOn() {
    constexpr std::string_view kSwitch = "EventSystem";
    const World& world = service<World>();
    return !world.hasNamed(kSwitch) || world.firstActiveNamed(kSwitch) || service<AdSource>().isShowing();
}

bool isUsable(const SceneObject& control) {
    if (!control.active()) return false;
    if (const Control* own = control.findAs<Control>(); own && !(own->usable && own->live())) return false;
    // Starts at the control itself, as the group may sit on the same object.
    for (const SceneObject* at = &control; at; at = at->parent().orNull()) {
        const CanvasGroup* group = at->findAs<CanvasGroup>();
        if (group && group->live() && !group->usable) return false;
    }
    return true;
}

bool isPressable(const SceneObject& control) {
    const Vec2 center = centerOf(control);
    // Just the centre counts: a control whose middle is covered fails, even if a corner is free.
    return pointerInputOn() && isUsable(control) && Area{{0, 0}, screenSize()}.contains(center) &&
           controlAt(center).orNull() == &control;
}

List<Ref<Control>> pressableControls() {
    List<Ref<Control>> found;
    roster<Control>().forEach([&](Control& control) {
        if (isPressable(control.object())) found.push_back(control);
    });
    return found;
}

}  // namespace engine
