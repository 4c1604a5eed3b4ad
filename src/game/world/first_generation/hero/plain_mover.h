#pragma once

#include "game/heroes/stick_mover.h"

class PlayerEvent;

namespace Modularity {

/// A simpler mover that a hero may have in place of PlayerMoveCtrl. It drives no animation, and in flight the orbit
/// camera's pitch takes the hero up and down. With `freeY`, a strong sideways stick holds the height.
class PlayerCtrl : public AirborneMover {
public:
    float speedUp = 5;  ///< The factor on `speed`.

    // Never read in play.
    float m_gravity = 2;
    Ref<::PlayerEvent> playerEvent;

    /// Moves only while both of the stick's axes are off centre.
    void Move(Vec3 stick) override;
    /// The ground check, which obeys this mover's own `isFly`.
    void FallDown();
    /// Switches GameManager::isFly, which the moving steps obey.
    void OnFitFlyClick();
    /// Turns to the locked target.
    void IsFire();
    void OffFire() {}

    static void describe(Description<PlayerCtrl>& d);

private:
    void onEnable() override;
    void onFirstRun() override;
    void onFrame() override { FallDown(); }

    void takeMovingStep(const Vec3& stick);
    void steerFlight(const Vec3& stick);
    /// -1 sinks and 1 rises.
    float climb(const Vec3& stick) const;
};

}  // namespace Modularity
