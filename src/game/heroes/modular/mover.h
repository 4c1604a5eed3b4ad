#pragma once

#include "game/heroes/riding.h"
#include "game/heroes/stick_mover.h"
#include "game/prelude.h"

class PlayerEvent;

namespace Modularity {

/// Walks, runs and flies the brute and the flyer, whose origins are at their feet.
class PlayerMoveCtrl : public AirborneMover {
public:
    /// Which animator adapter it drives.
    enum class PlayerType { HULK, ZAVA, SPRITE };

    PlayerType playerType = PlayerType::HULK;
    float speedUp = 5;              ///< The factor on `speed`. The flyer's changes with its direction.
    float isFlyCruisesSpeed = 2;    ///< How many times faster a cruise is than plain flight.
    int falldownspeed = 15;         ///< The downward force in a fall.
    List<Ref<SceneObject>> setPos;  ///< Where InsPos may put the hero.
    bool isClimbing = false;        ///< The stick drives the hero's FreeClimb instead.

    bool isFlyCruises = false;  ///< In flight, the hero goes forward by itself.

    // Never read in play.
    float m_gravity = 2;
    Vec2 flyHorMoveDepth{-1.5f, -0.8f};
    Ref<::PlayerEvent> playerEvent;

    void Move(Vec3 stick) override;
    /// `moveSpedd` is 0 at rest, 1 walking and 2 running; `dir` is degrees from straight ahead.
    void ChangeAnim(float moveSpedd, float dir);
    /// The ground check: holds the hero on what is below, or lets it fall.
    void FallDown();
    void OnFitFlyClick() { isFly = true; }
    void OnCloseFlyClick() { isFly = false; }
    /// Ends a ground pound.
    void IsFire();
    void OffFire() {}
    void InsPos();

    static void describe(Description<PlayerMoveCtrl>& d);

private:
    void onCreate() override;
    void onFirstRun() override;
    void onFrame() override;
    void onPhysicsStep() override {
        if (!seated) FallDown();
    }

    bool isCruising() const { return isFly && isFlyCruises; }
    /// `climb` is the stick's own y, which a cruise does not replace.
    void takeMovingStep(const Vec3& stick, float climb, float direction);
    void takeRestStep(const Vec3& stick);
    void turnWithStep();
    Vec3 flightHeading(const Vec3& stick, float climb) const;
    void cutLaserShort() const;
    void showGait(Gait gait, float direction);
    void animateBrute(float gait) const;
    void animateFlyer(float gait, float direction);
    void weighBruteLayers(bool moving) const;

    void fall();
    void poundGround();
    Routine LookAudio();

    bool fallDownAnim = false;  ///< The next touch-down ends a flight.
    Ref<SceneObject> hitGo;     ///< The shock of the last ground pound.
    bool isShiPin = true;       ///< The first interstitial is still to come.
};

}  // namespace Modularity
