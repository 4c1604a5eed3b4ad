/*
 * Finds what a script can press, tilt or drag on the screen as it is at the time of the call. A
 * control is given either as a target or as Type.Operation, in which case the event bindings in
 * the scene are searched for it. The first candidate that can be pressed is taken, and if there is
 * none, the first candidate's obstacle becomes the error. Sticks and the surface that turns the
 * view are found by what they are and whether they can be touched.
 */
#include "playtest/controls.h"

#include "engine/canvas/control.h"
#include "engine/canvas/hit_test.h"
#include "engine/canvas/joystick.h"
#include "engine/canvas/rect.h"
#include "engine/platform/screen.h"

namespace playtest {
namespace {

// A binding without a receiver, or whose receiver is no component, never matches. If the operation
// names a holder, only that very component will do; otherwise one of a matching type is enough.
// Without an argument, whatever the binding passes is accepted. A given one is first read as the
// operation's own argument type, so that values are compared and not spelling.
bool calls(const Binding& binding, const Member& operation, const Argument& argument) {
    const auto* receiver = dynamic_cast<const Component*>(binding.target.entity());
    if (binding.kind != Binding::Kind::Call || !receiver || !operation.type->matches(*receiver)) return false;
    if (binding.operation->name != operation.rest) return false;
    if (!operation.holder.empty() && receiver != &operation.component()) return false;
    return !argument || binding.argument == readArgument(*binding.operation, *argument, receiver->object());
}

bool isBound(Component& control, const Member& operation, const Argument& argument) {
    return std::ranges::any_of(control.type().fields, [&](const Field& field) {
        // The cast below is valid only for fields of this type.
        if (field.type != &valueType<Event<>>()) return false;
        return std::ranges::any_of(static_cast<const AnyEvent*>(field.locate(&control))->bindings,
                                   [&](const Binding& binding) { return calls(binding, operation, argument); });
    });
}

std::vector<SceneObject*> controlsBoundTo(const Member& operation, const Argument& argument) {
    const std::string_view name = operation.operation().name;
    std::vector<SceneObject*> found;
    for (Component* component : componentsInScene(SceneObject::Search::All)) {
        if (dynamic_cast<PointerListener*>(component) && isBound(*component, operation, argument)) {
            found.push_back(&component->object());
        }
    }
    if (found.empty()) {
        fault(fmt::format("no control is bound to {}.{} {}", operation.type->name, name, argument.value_or("")));
    }
    // Active objects move to the front and otherwise keep their order. So when none can be
    // pressed, findControl() explains an active one if there is one, rather than one that is
    // merely hidden.
    std::ranges::stable_partition(found, &SceneObject::active);
    return found;
}

// Meant for a control that has already been found not pressable. The first obstacle is the one
// reported, and the hit test comes last, once the centre is known to be on the screen.
std::string whyNotPressable(const SceneObject& control) {
    if (!control.active()) return "is hidden";
    if (!pointerInputOn()) return "cannot be pressed while the EventSystem is hidden";
    if (!isUsable(control)) return "is disabled";
    const Vec2 centre = centerOf(control);
    if (!Area{{0, 0}, screenSize()}.contains(centre)) return fmt::format("is off screen, at {} {}", centre.x, centre.y);
    const Ref<SceneObject> top = topmostAt(centre);
    // A hit on the control's own child does not count as covering it.
    return top && !top->isWithin(control) ? "is covered by " + top->path() : "is no control";
}

/// How much of the screen it covers if it can turn the view, and otherwise 0.
float viewSurfaceArea(const Ref<SceneObject>& object) {
    // Joysticks and other controls keep a drag for themselves, so they do not count.
    if (!object || !object->findAs<DragListener>() || object->find<Joystick>() || object->find<Control>()) return 0;
    const Vec2 size = areaOf(*object).size();
    return size.x * size.y;
}

}  // namespace

SceneObject& findControl(const std::string& control, const Argument& argument) {
    const std::optional<Member> member = Member::tryParse(control);
    // "Puppet.Earn" names an operation because Puppet has no field Earn. A name such as
    // "Puppet.goal" is a field, and is looked up as a target like a path.
    const bool byOperation = member && !member->type->findField(member->name());
    if (!byOperation && argument) fault("only a control named as Type.Operation takes an argument");

    const std::vector<SceneObject*> candidates =
        byOperation ? controlsBoundTo(*member, argument) : findTargets(control);
    if (candidates.empty()) throw Missing("the scene has no " + control);
    for (SceneObject* candidate : candidates) {
        if (isPressable(*candidate)) return *candidate;
    }
    fault(candidates.front()->path() + " " + whyNotPressable(*candidates.front()));
}

Ref<Joystick> findStick() {
    for (const Ref<Joystick> stick : findAllInScene<Joystick>()) {
        if (stick->live() && !stick->vertical && isPressable(stick->object())) return stick;
    }
    return {};
}

Vec2 findViewSurface() {
    constexpr float kShares[] = {0.5f, 0.65f, 0.35f, 0.8f, 0.2f};  // Of the screen, from its middle outward.
    Vec2 best;
    float bestArea = 0;
    // Tries 25 spots from the middle outward and keeps the one on the largest surface. Only a
    // larger area replaces the best so far, so a surface that fills the screen is dragged at the
    // earliest spot where nothing else takes the touch.
    for (const float x : kShares) {
        for (const float y : kShares) {
            const Vec2 spot = screenSize() * Vec2(x, y);
            if (const float area = viewSurfaceArea(controlAt(spot)); area > bestArea) {
                best = spot;
                bestArea = area;
            }
        }
    }
    if (bestArea == 0 || !pointerInputOn()) fault("nothing on the screen takes a drag to turn the view");
    return best;
}

}  // namespace playtest
