/*
 * Collects pointer and key input in `next_` while the game reads a steady `now_`; `beginFrame`
 * swaps the one into the other. Pointer calls convert window pixels to screen points and meet in
 * `record`, which keeps the list of touches and the log of changes in step. Key names are
 * lowercased both when fed and when asked, so the two match.
 */
#include "engine/platform/input.h"

#include <array>
#include <utility>

#include "engine/base/text.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr std::array kLongKeyNames{"space", "return", "escape",     "tab",         "backspace", "up",        "down",
                                   "left",  "right",  "left shift", "right shift", "left ctrl", "right ctrl"};

// Window y runs down and screen y runs up. In a window 800 high at magnification 2, pixel (100,
// 200) becomes point (50, 300).
Vec2 toScreenPoint(Vec2 windowPoint) {
    const Screen& screen = service<Screen>();
    return Vec2(windowPoint.x, screen.windowSize().y - windowPoint.y) / screen.magnification();
}

}  // namespace

Vec2 toWindowPoint(Vec2 screenPoint) {
    const Screen& screen = service<Screen>();
    const Vec2 magnified = screenPoint * screen.magnification();
    return {magnified.x, screen.windowSize().y - magnified.y};
}

bool isKeyName(std::string_view name) {
    return name.size() == 1 || std::ranges::count(kLongKeyNames, lowerCase(name)) > 0;
}

void Input::pressPointer(int id, Vec2 windowPoint) {
    record(PointerChange::Kind::Down, id, toScreenPoint(windowPoint));
}

void Input::movePointer(int id, Vec2 windowPoint) {
    record(PointerChange::Kind::Move, id, toScreenPoint(windowPoint));
}

void Input::releasePointer(int id, Vec2 windowPoint) {
    record(PointerChange::Kind::Up, id, toScreenPoint(windowPoint));
}

void Input::record(PointerChange::Kind kind, int id, Vec2 position) {
    using enum PointerChange::Kind;
    const auto touch = std::ranges::find(next_.touches, id, &Touch::id);
    if (touch == next_.touches.end()) {
        // A release without a press, such as a second one after `releaseAll`, leaves no trace. A
        // move without a press passes on and is recorded as hovering.
        if (kind == Up || kind == Cancel) return;
        if (kind == Down) next_.touches.push_back({id, position, true});
    } else if (kind == Up || kind == Cancel) {
        next_.touches.erase(touch);
    } else {
        touch->position = position;
        // A second press of a pointer that is already down counts as a move, so listeners get one
        // Down per touch.
        kind = Move;
    }
    if (id == kMouse) {
        // The first mouse position ever seen counts as no movement, since there is nothing to
        // measure from.
        next_.mouseMovement += position - mousePosition_.value_or(position);
        mousePosition_ = position;
    }
    next_.pointerPosition = position;
    next_.pointerChanges.push_back({kind, id, position});
}

void Input::turnWheel(float notches) {
    next_.wheel += notches;
}

void Input::pressKey(std::string_view name) {
    const auto [key, isNew] = next_.held.insert(lowerCase(name));
    // Repeated presses of a held key do not count as new ones.
    if (isNew) next_.pressed.insert(*key);
}

void Input::releaseKey(std::string_view name) {
    // A key that was not held gives an empty node and no release. A tap within one frame ends up
    // both pressed and released, but not held.
    if (auto key = next_.held.extract(lowerCase(name))) next_.released.insert(std::move(key));
}

void Input::typeText(std::string_view text) {
    next_.typedText += text;
}

void Input::releaseAll() {
    next_.released.insert(next_.held.begin(), next_.held.end());
    next_.held.clear();
    // Walks a copy, because `record` erases from the list.
    for (const Touch& touch : std::vector(next_.touches)) record(PointerChange::Kind::Cancel, touch.id, touch.position);
}

void Input::beginFrame() {
    now_ = std::exchange(next_, {});
    // Only lasting state carries over; presses, releases, changes, wheel, movement and text start
    // empty.
    next_.held = now_.held;
    next_.pointerPosition = now_.pointerPosition;
    for (const Touch& touch : now_.touches) next_.touches.push_back({touch.id, touch.position, false});
}

bool Input::keyHeld(std::string_view name) const {
    return now_.held.contains(lowerCase(name));
}

bool Input::keyPressed(std::string_view name) const {
    return now_.pressed.contains(lowerCase(name));
}

bool Input::keyReleased(std::string_view name) const {
    return now_.released.contains(lowerCase(name));
}

Vec2 Input::movementAxes() const {
    const auto either = [this](std::string_view a, std::string_view b) { return keyHeld(a) || keyHeld(b) ? 1 : 0; };
    // Opposite keys cancel out to 0.
    return {either("D", "Right") - either("A", "Left"), either("W", "Up") - either("S", "Down")};
}

}  // namespace engine
