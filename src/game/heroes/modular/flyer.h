#pragma once

#include "game/combat/skills/skill_kinds.h"
#include "game/prelude.h"

namespace Modularity {

class PlayerMoveCtrl;
class ZAVAAnimCtrl;

/// The armoured flyer's jets and trigger finger: it takes off, climbs and lands, and fires at whatever is locked.
class ZAVAEventCtrl : public Component {
public:
    List<Ref<SceneObject>> weiYan;  ///< Jet flames. The first two are the hands', which go out to shoot.
    float attackTimeDefcut = 1;     ///< Seconds for which a passer-by must stay locked before it is shot at.

    float addSpeed = 0;    ///< Grows while the thrust is held.
    float attackTime = 0;  ///< Seconds of the current lock.

    // Never read in play.
    Ref<SceneObject> zhunxing;
    Ref<SceneObject> hunk;
    Ref<SceneObject> leftFirePos;
    Ref<SceneObject> rightFirePos;

    /// One frame of the held thrust, which also takes off. A negative `move` sinks.
    void MoveVer(float move);
    void EndMoveVer() { addSpeed = 0; }
    /// Cuts the jets, to land with a ground pound.
    void ChangeMove();
    void ChangeFlyCruises();
    /// Hops, but only under GameManager::isFly.
    void OnFitFlyClick();
    void GetSkilChange(GiftSkillType giftSkillType);
    /// The footstep of the walk clips.
    void MoveAudio();
    void isCanMoveDown() {}
    void KeepFire() {}

    static void describe(Description<ZAVAEventCtrl>& d);

private:
    void onFirstRun() override;
    void onFrame() override;

    void IsFire();
    void OffFire();
    void showFlight(bool isAiming) const;

    Ref<PlayerMoveCtrl> playerMoveCtrl;
    Ref<ZAVAAnimCtrl> zavaAnimCtrl;
};

}  // namespace Modularity
