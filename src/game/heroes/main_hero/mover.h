#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Body;
class Character;
class Joystick;
}  // namespace engine

namespace BaseMonoManager::Player {

class PlayerEvent;

/// The main hero, who runs, flies and glides under the stick, relative to the view.
class PlayerMove : public Component {
public:
    Ref<Joystick> joystick;
    float speed = 5;  ///< Times `speedDefcult`: units per second. It also scales the climb in flight.
    float speedDefcult = 5;
    float glodingSpeed = 1;  ///< How many times faster a glide is.
    float m_gravity = 15;    ///< The downward force that adds to gravity in a fall.

    Ref<Animator> playerAnim;
    bool isFly = false;  ///< What the movement obeys; others read GameManager::isFly. The fly slider sets both.
    bool isGloding = false;
    bool fallDown = false;
    float flayY = 0;   ///< The vertical input in flight.
    int playTime = 0;  ///< Whole seconds.

    // Never read in play.
    Ref<SceneObject> gp;
    Ref<SceneObject> targetPos;
    Ref<PlayerEvent> playerEvent;
    bool freeY = false;
    float vS = 0;  ///< The height at the start of the last moving step.

    /// One frame's step: x and y are the stick, z is upward.
    void Move(Vec3 stick);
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
    void headAlongView(const Vec3& stick);
    void takeRestStep(const Vec3& stick);
    void suspendFall();
    void fall();
    void standOn(const Vec3& ground);

    Routine LookAudio();
    Routine PlayerCountTime();
    void reportPlay();

    Ref<Character> controller;
    Ref<Body> m_rigidbody;
    Ref<SceneObject> m_Camera;
    Vec3 _cameraForward{0};
    Vec3 _cameraRight{0};
    Vec3 m_CamForward{0};  ///< Level.
    Vec3 m_Move{0};
    bool fallDownAnim = false;  ///< The next touch-down ends a flight.
    bool isShiPin = true;       ///< The first interstitial is still to come.
    bool isTongJi = false;      ///< The play statistics have been sent.
};

}  // namespace BaseMonoManager::Player

using BaseMonoManager::Player::PlayerMove;
