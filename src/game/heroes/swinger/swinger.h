#pragma once

#include "engine/tween/handle.h"
#include "game/heroes/stick_mover.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace Modularity {

class FreeClimb;

/// The web-swinger, who runs, jumps, fights hand to hand, climbs walls and pulls itself along a line to the building in
/// the middle of the view. Its origin is at its feet. GameManager::isFly is set for as long as a swing lasts.
class SPROEEventCtrl : public StickMover {
public:
    float speedUp = 1;  ///< The factor on `speed`.
    Ref<Animator> m_animator;
    Ref<FreeClimb> freeClimb;  ///< Enabled only on a wall.
    Ref<SceneObject> upPos;    ///< Where it feels for walls: at the chest ...
    Ref<SceneObject> downPos;  ///< ... and at the feet.

    float m_gravity = 2;  ///< The phase of a jump: -6 at the take-off, and 8 or more once the arc is over.
    float ym = 0;         ///< The vertical speed in that arc.
    bool isJump = false;
    bool isClimb = false;
    int fitIndex = 0;         ///< Which blow's clip is playing.
    bool isCountinue = true;  ///< The swing button is ready.
    Vec3 outPos{0};           ///< The swing's anchor.
    Ref<SceneObject> go;      ///< The web's end.

    // Never read in play.
    bool isFit = false;
    bool isWall = false;
    Ref<Component> mainUI;
    Ref<SceneObject> handLeft;
    Ref<SceneObject> handRight;
    Ref<SceneObject> localPos;
    float wallRayLength = 1;
    float walOffSet = 0;
    Vec3 targetPos{0};

    void Move(Vec3 stick) override;
    bool isOnFoot() const override { return !isClimb && !isJump; }

    // Buttons, and the keys J, Space and K.
    void OnFitClick();
    void OnJump();
    void IsFlyOnclick();

    // Events of the clips.
    void OnFitStart(int blow);
    void FitEnd(int blow);
    void OnJumpStart();
    void OnJumpEnd();
    void IsFlyStart() { OnZhuSiBtnClick(); }
    void FootAudioPlay() {}

    /// One step of gravity. It runs twice in most frames: by itself, and after the stick's step.
    void IsOnGround();
    void ChooseForwardHasObj();
    /// Takes hold of a wall that it meets in the air.
    void CheckClimb();
    void InitClimb();
    /// Goes over the top when it can. Despite the name, true means that there is more wall to climb.
    bool IsOnTop();
    /// Anchors the swing at the building in the middle of the view. False if none is in range.
    bool CenterPointHit();
    /// Shoots the line at the anchor, unless one is out.
    void OnZhuSiBtnClick();
    void RotationTo(Vec3 pos);
    void GetFaXian() {}

    static void describe(Description<SPROEEventCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;

    // On foot: swinger.cpp
    void readKeys();
    bool isFreeToRun() const;
    void run(const Vec3& stick);
    void walkMech(const Vec3& stick);
    void calmAnimator();

    // Walls: swinger_walls.cpp
    void leaveWall();

    // The web: swinger_web.cpp
    Routine WaitSecound();
    void faceViewCenter();
    void pull();
    void release();

    Tween tw1;   ///< The web end's flight ...
    Tween move;  ///< ... and the same again.
    Tween tw2;   ///< The pull.
};

}  // namespace Modularity
