#pragma once

#include "game/core/event_center.h"
#include "game/modes/arena/arena_turret.h"
#include "game/ui/base_panel.h"

class IsLand;

namespace SurvivalSpace {

/// A defence tower. It hides itself at its first run, and fires from when something shows it again.
class ShaoPaoFire : public ArenaTurret {
public:
    int attckOnce = 0;       ///< Extra shots per volley.
    bool LockStore = false;  ///< JudgeDisPlayer may not open the panel.

    /// One more shot per volley.
    void LevelUp();
    /// One more point of damage per bullet, whatever is passed.
    void LevelUp(int damage, float area);
    void ShowLevelUpPanel();
    /// Opens the upgrade panel if the player is near, once in a break.
    void JudgeDisPlayer();
    void InitClockStore(bool istrue) { LockStore = !istrue; }

    static void describe(Description<ShaoPaoFire>& d);

private:
    void onEnable() override { start(StartFire()); }
    void onFirstRun() override;
    Routine StartFire();

    Subscriptions subscriptions_;
};

/// The panel that sells one upgrade for the tower that opened it.
class TowerLevelUpUI : public BasePanel {
public:
    Ref<Button> bullectAdd;
    Ref<Button> damageAdd;
    Ref<Button> close;

    void OnBullecetAddBtnDown();
    void OnDamageAddBtnDown();
    void OnCloseBtnDown();

    static void describe(Description<TowerLevelUpUI>& d);

private:
    void onFirstRun() override;
    /// Takes the price and closes. Returns the tower to upgrade, or nothing if the coins are short.
    Ref<ShaoPaoFire> sell();
};

}  // namespace SurvivalSpace

/// The ring under a tower, as its child, which shows during a break. Standing in it fills its child "File", and then
/// opens the upgrade panel.
class PayBuyTowerLvUp : public Component {
public:
    int needCoin = 0;  ///< Only shown, in its child "Text".
    float t = 0;       ///< Seconds that the player has stood in it.

    // For ToweLevelUp.
    Ref<SurvivalSpace::ShaoPaoFire> shaoPaoFire;
    bool levelDamage = false;
    int levelID = 0;

    // Never read in play.
    Ref<IsLand> targetIsLand;
    int defcultNeedCoin = 0;
    float atkAreaLevelUP = 0;
    int atkDamageLevelUP = 0;
    List<Ref<SceneObject>> hideGO, showGO, OpenDoor, CloseDoor;
    bool levelBullets = false;

    void ToweLvUpInit(bool isShow);
    /// A free upgrade: one more shot, and with `levelDamage` more damage too.
    void ToweLevelUp();

    static void describe(Description<PayBuyTowerLvUp>& d);

private:
    void onFirstRun() override;
    void onFrame() override;
    SurvivalSpace::ShaoPaoFire& tower() const;
    void setStandTime(float seconds);

    Subscriptions subscriptions_;
};
