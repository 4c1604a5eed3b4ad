#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
}

/// The flight that rockets and the mech's missiles share: ever faster toward the target, steering in every other half
/// second, and then straight on for the last few metres.
class HomingFlight : public Component {
public:
    Ref<SceneObject> flloow;  ///< The target. Without one it flies straight.
    bool isPlayer = true;     ///< The hero fired it.
    bool look = false;        ///< It has steered in this half second.
    float force = 1;          ///< Scales the thrust, and grows while it homes.

    static void describe(Description<HomingFlight>& d);

protected:
    /// The object that flies: it carries the body, or will.
    virtual SceneObject& hull() const { return object(); }
    Ref<Body> body() const;
    void LookAtSet();

private:
    void onFrame() override;
    void home(Body& flying);
};
