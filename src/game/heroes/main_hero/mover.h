#pragma once

#include "game/heroes/stick_mover.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}  // namespace engine

namespace BaseMonoManager::Player {

class PlayerEvent;

/// The main hero, who runs, flies and glides under the stick, relative to the view.
class PlayerMove : public AirborneMover {
public:
    float speedDefcult = 5;  ///< The factor on `speed`.
    float glodingSpeed = 1;  ///< How many times faster a glide is.
    float m_gravity = 15;    ///< The downward force that adds to gravity in a fall.

    Ref<Animator> playerAnim;
    bool isGloding = false;
    float flayY = 0;   ///< The vertical input in flight.
    int playTime = 0;  ///< Whole seconds.

    // Never read in play.
    Ref<SceneObject> gp;
    Ref<PlayerEvent> playerEvent;

    void Move(Vec3 stick) override;
    /// The ground check: holds the hero on what is below, or lets it fall.
    void FallDown();
    void MoveFly(float h);
    /// Toggles GameManager::isFly, with a hop at take-off.
    void OnFitFlyClick();
    /// Cracks the ground.
    void IsFire();
    void OffFire() {}

    static void describe(Description<PlayerMove>& d);

private:
    void onCreate() override;
    void onEnable() override;
    void onFirstRun() override;
    void onFrame() override;
    void onDestroy() override;
    void onPause(bool) override { reportPlay(); }
    void onQuit() override { reportPlay(); }

    void takeMovingStep(const Vec3& stick);
    void takeRestStep(const Vec3& stick);
    void fall();
    void standOn(const Vec3& ground);

    Routine LookAudio();
    Routine PlayerCountTime();
    void reportPlay();

    bool fallDownAnim = false;  ///< The next touch-down ends a flight.
    bool isShiPin = true;       ///< The first interstitial is still to come.
    bool isTongJi = false;      ///< The play statistics have been sent.
};

}  // namespace BaseMonoManager::Player

using BaseMonoManager::Player::PlayerMove;
