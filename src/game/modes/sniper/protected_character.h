#pragma once

#include "engine/scene/object_list.h"
#include "game/prelude.h"

namespace engine {
class Animator;
}

namespace GunsModeSpace {

/// The medic whom the player protects: she walks to her post and waits there, and the game is lost with her health.
class JaneCtr : public Component {
public:
    int defcultHP = 10;
    int _hp = 0;
    Ref<SceneObject> xifuUI;   ///< Her marker on the screen.
    float dis = 200;           ///< Pixels from the screen's centre within which the marker stays.
    Ref<SceneObject> movePos;  ///< Her post. The walk's root motion has to carry her there.

    // Never read in play.
    Ref<SceneObject> LookTarget;

    void BeAttack(int damage);
    void BeJiangZhi() {}
    void healFully() { _hp = defcultHP; }
    float healthShare() const { return static_cast<float>(_hp) / static_cast<float>(defcultHP); }
    /// She falls a moment later, and stays down for as long as any such crawler exists.
    void BePullDown(Ref<SceneObject> EN);
    /// Asks for "PullDown", "StandUP", "BeAttack" or "Die", unless something more urgent is playing.
    void SetAnimInfo(std::string_view state, const std::function<void()>& callBacl = {});
    void RecoverIdle(int) { stateValue = kFree; }

    static void describe(Description<JaneCtr>& d);

private:
    /// How urgent the running animation is.
    enum Priority { kFree = 0, kReleased = 6, kStruck = 7, kStandingUp = 8, kPulledDown = 9, kDying = 10 };

    void onFirstRun() override;
    void onFrame() override;

    void XiFuUICtrl();
    void stopAtPost();
    void holdPost();
    void faceTheYard();
    bool isDown() const;
    void beGrabbed(Ref<SceneObject> crawler);
    void standUpIfFreed();
    void JudgeEnemyToJanePos();
    void InvokeBeattack();

    Ref<Animator> anim;
    float excitHurt = 0;       ///< Seconds since she last flinched.
    ObjectList pullDownEnemy;  ///< The crawlers that hold her.
    int stateValue = kFree;
};

}  // namespace GunsModeSpace
