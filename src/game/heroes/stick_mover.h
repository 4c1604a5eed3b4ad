#pragma once

#include "game/prelude.h"

namespace engine {
class Body;
class Character;
class Joystick;
}  // namespace engine

/// What every hero's mover has in common: the stick walks a character, relative to the view.
class StickMover : public Component {
public:
    Ref<Joystick> joystick;
    float speed = 5;  ///< Times the mover's own factor: units per second.

    Ref<Character> controller;
    Vec3 m_Move{0};       ///< The last step's heading, before speed.
    float vS = 0;         ///< The height at the start of the last moving step.
    bool seated = false;  ///< Rides in a car, which moves it: its own steps, footing and keys wait.

    /// One frame's step: x and y are the stick, z is upward.
    virtual void Move(Vec3 stick) = 0;
    /// Stands on something: neither in the air nor on a wall.
    virtual bool isOnFoot() const { return true; }

    static void describe(Description<StickMover>& d);

protected:
    /// For the first run: announces the hero, and from now on calls Move every frame.
    void takeStick();
    /// Begins a moving step: turns the stick into `m_Move`, along the view or else along the world's axes.
    void steer(const Vec3& stick, float forwardShareWithoutView = 0.4f);
    /// Turns the hero along `m_Move`, if there is a view.
    void faceHeading();
    /// Takes back the moving step's rise if it was more than `limit`.
    void refuseRiseOver(float limit);

    Ref<SceneObject> m_Cam;
    Vec3 _cameraForward{0};
    Vec3 _cameraRight{0};
    Vec3 m_CamForward{0};  ///< Level.
};

/// A mover whose hero can fly, and falls by a physics body.
class AirborneMover : public StickMover {
public:
    bool isFly = false;  ///< This mover's own flag, which is not GameManager::isFly.
    bool fallDown = false;

    // Never read in play.
    Ref<SceneObject> targetPos;
    bool freeY = false;

    /// Lifts the hero off the ground, as at a take-off.
    void hop();
    bool isOnFoot() const override { return !isFly && !fallDown; }

    static void describe(Description<AirborneMover>& d);

protected:
    /// The animator's "MoveDir": degrees from straight ahead, or kBackward.
    static float strideDirection(const Vec3& stick);
    static constexpr float kBackward = -180;

    /// For the first run: from now on physics may only move the hero up and down.
    void takeBody();
    void suspendFall();
    void levelPitch();

    Ref<Body> m_rigidbody;
};
