#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/services.h"
#include "engine/math/vector.h"

namespace engine {

/// The player's pointers and keys. Whoever owns the Game feeds it at any time; all that was fed takes effect
/// together at the start of the next frame.
///
/// Keys go by name, in any letter case: "W", "1", "Space", "Left Shift", "Up", "Return", "Escape", "Backspace".
class Input {
public:
    static constexpr int kMouse = 0;  ///< The one pointer that also hovers. Any other id is a finger.

    /// One thing that a pointer did, at a screen point.
    struct PointerChange {
        enum class Kind { Down, Move, Up, Cancel };
        Kind kind;
        int id;
        Vec2 position;
    };

    /// A pointer that is down.
    struct Touch {
        int id;
        Vec2 position;
        bool began;  ///< In this frame.
    };

    // Feeding. Points are window pixels from the top left; see toWindowPoint.

    void pressPointer(int id, Vec2 windowPoint);
    void movePointer(int id, Vec2 windowPoint);
    void releasePointer(int id, Vec2 windowPoint);
    void turnWheel(float notches);  ///< Positive is away from the player.
    void pressKey(std::string_view name);
    void releaseKey(std::string_view name);
    void typeText(std::string_view text);
    /// Lets go of every key and pointer, for when their releases will never arrive.
    void releaseAll();

    void beginFrame();

    // Asking. Points are screen points.

    bool keyHeld(std::string_view name) const;
    bool keyPressed(std::string_view name) const;   ///< In this frame.
    bool keyReleased(std::string_view name) const;  ///< In this frame.
    /// WASD and the arrow keys: each axis is -1, 0 or 1, with y forward.
    Vec2 movementAxes() const;

    /// Where a pointer last did something.
    Vec2 pointerPosition() const { return now_.pointerPosition; }
    /// How far the mouse moved in this frame.
    Vec2 mouseMovement() const { return now_.mouseMovement; }
    const std::vector<Touch>& touches() const { return now_.touches; }
    const std::vector<PointerChange>& pointerChanges() const { return now_.pointerChanges; }
    float wheel() const { return now_.wheel; }
    const std::string& typedText() const { return now_.typedText; }

private:
    using Keys = std::set<std::string, std::less<>>;

    struct State {
        Keys held, pressed, released;
        std::vector<Touch> touches;
        std::vector<PointerChange> pointerChanges;
        Vec2 pointerPosition{0};
        Vec2 mouseMovement{0};
        float wheel = 0;
        std::string typedText;
    };

    void record(PointerChange::Kind kind, int id, Vec2 position);

    State now_;
    State next_;
    std::optional<Vec2> mousePosition_;
};

inline Input& input() {
    return service<Input>();
}

/// The window pixel that shows a screen point.
Vec2 toWindowPoint(Vec2 screenPoint);

/// Whether a keyboard has a key of that name.
bool isKeyName(std::string_view name);

}  // namespace engine
