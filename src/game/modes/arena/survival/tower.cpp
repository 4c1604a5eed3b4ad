/*
 * Fires the towers' volleys and sells their upgrades. The TowerLevelUpBord event carries a flag to
 * towers and rings: it sets a tower's LockStore and shows or hides its ring. Once the player has
 * stood in a ring long enough, its tower stores itself in the wave controller and shows the shared
 * panel. A button there takes the price and calls one of the two LevelUp forms on the stored
 * tower.
 */
#include "game/modes/arena/survival/tower.h"

#include "game/modes/arena/survival/pay_spot.h"
#include "game/modes/arena/survival/player.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "game/ui/widgets.h"

namespace {

constexpr int kBaseVolley = 5;
constexpr int kUpgradePrice = 1000;
constexpr int kHighestUpgradableLevel = 2;
constexpr float kRingReach = 5;
constexpr float kRingResetBeyond = 8;  ///< In between, the ring keeps its fill.
constexpr float kStandSeconds = 3;

}  // namespace

namespace SurvivalSpace {

void ShaoPaoFire::describe(Description<ShaoPaoFire>& d) {
    d.extends<ArenaTurret>();
    SETTINGS(d, attckOnce);
    STATE(d, LockStore);
    OPERATIONS(d, ShowLevelUpPanel, JudgeDisPlayer, InitClockStore);
    // LevelUp is overloaded, so the cast picks the form without arguments.
    d.operation<static_cast<void (ShaoPaoFire::*)()>(&ShaoPaoFire::LevelUp)>("LevelUp");
}

void ShaoPaoFire::onFirstRun() {
    object().hide();
    // Subscribed at the first run rather than in onEnable, so showing the tower again does not
    // subscribe it twice.
    subscriptions_.add(EventCentType::TowerLevelUpBord, *this, &ShaoPaoFire::InitClockStore);
}

Routine ShaoPaoFire::StartFire() {
    for (;;) {
        // The sum is read anew for each volley, so an upgrade counts from the next one: 5 shots
        // with attckOnce at 0, then 6.
        co_await volley(kBaseVolley + attckOnce);
        co_await wait(fitWaitTime);
    }
}

void ShaoPaoFire::LevelUp() {
    ++attckOnce;
    ++level;
}

void ShaoPaoFire::LevelUp(int /*damage*/, float /*area*/) {
    // This changes the objects that bullect1 and bullect2 refer to, not the tower, so towers that
    // refer to the same ones share the extra damage.
    ++bullect1->get<MorvixProjectileScript>().atk;
    ++bullect2->get<MorvixProjectileScript>().atk;
    ++level;
}

void ShaoPaoFire::ShowLevelUpPanel() {
    // Stored before the panel shows, because `sell` finds the tower to upgrade only through this
    // reference.
    SurLvCtrl::Instance().shaoPao = object();
    UIManager::Instance().GetPanel(ScenceType::GAME_Scence, PanelType::Other_1)->show();
}

void ShaoPaoFire::JudgeDisPlayer() {
    if (LockStore || object().distanceTo(*GameManager::Instance().player) >= kRingReach) return;
    ShowLevelUpPanel();
    // Keeps later calls from opening the panel again until InitClockStore(true) clears it.
    LockStore = true;
}

void TowerLevelUpUI::describe(Description<TowerLevelUpUI>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, bullectAdd, damageAdd, close);
    OPERATIONS(d, OnBullecetAddBtnDown, OnDamageAddBtnDown, OnCloseBtnDown);
}

void TowerLevelUpUI::onFirstRun() {
    InitPanelType();
    bullectAdd->onClick.listen(*this, [this] { OnBullecetAddBtnDown(); });
    damageAdd->onClick.listen(*this, [this] { OnDamageAddBtnDown(); });
    close->onClick.listen(*this, [this] { OnCloseBtnDown(); });
}

Ref<ShaoPaoFire> TowerLevelUpUI::sell() {
    ShaoPaoFire& tower = SurLvCtrl::Instance().shaoPao->get<ShaoPaoFire>();
    // If the coins are refused, nothing has changed yet and the panel stays open for another
    // choice.
    if (!GameManager::Instance().GetCoin(-kUpgradePrice)) return {};
    object().hide();
    return tower;
}

void TowerLevelUpUI::OnBullecetAddBtnDown() {
    if (const auto tower = sell()) tower->LevelUp();
}

void TowerLevelUpUI::OnDamageAddBtnDown() {
    // The arguments only select the damage form, which ignores their values.
    if (const auto tower = sell()) tower->LevelUp(1, 1);
}

void TowerLevelUpUI::OnCloseBtnDown() {
    object().hide();
}

}  // namespace SurvivalSpace

void PayBuyTowerLvUp::describe(Description<PayBuyTowerLvUp>& d) {
    SETTINGS(d, needCoin, shaoPaoFire, levelDamage, levelID, targetIsLand, defcultNeedCoin, atkAreaLevelUP,
             atkDamageLevelUP, hideGO, showGO, OpenDoor, CloseDoor, levelBullets);
    STATE(d, t);
    OPERATIONS(d, ToweLvUpInit, ToweLevelUp);
}

SurvivalSpace::ShaoPaoFire& PayBuyTowerLvUp::tower() const {
    return object().parent()->get<SurvivalSpace::ShaoPaoFire>();
}

void PayBuyTowerLvUp::onFirstRun() {
    labelAt(object(), "Text").text = std::to_string(needCoin);
    subscriptions_.add(EventCentType::TowerLevelUpBord, *this, &PayBuyTowerLvUp::ToweLvUpInit);
    object().hide();
}

void PayBuyTowerLvUp::ToweLvUpInit(bool isShow) {
    // A tower that is still hidden gets no ring, nor does one above level 2.
    const bool offered = isShow && tower().object().active() && tower().level <= kHighestUpgradableLevel;
    if (offered) setStandTime(0);
    object().setShown(offered);
}

void PayBuyTowerLvUp::onFrame() {
    const float away = object().distanceTo(*GameManager::Instance().player);
    // Between 5 and 8 away neither test applies and the time is kept. After 2 seconds inside, a
    // player who steps out to 6 and returns needs 1 more, but one who went to 9 needs the full 3.
    if (away > kRingResetBeyond) setStandTime(0);
    if (away >= kRingReach) return;
    setStandTime(t + frameTime());
    if (t < kStandSeconds) return;
    tower().ShowLevelUpPanel();
    // Hiding the ring stops it from opening the panel again. The next event that offers it starts
    // from 0.
    object().hide();
}

void PayBuyTowerLvUp::setStandTime(float seconds) {
    t = seconds;
    imageAt(object(), "File").fill = clamp01(t / kStandSeconds);
}

void PayBuyTowerLvUp::ToweLevelUp() {
    ++levelID;
    // With `levelDamage` both forms run, so the tower's level rises by two while levelID rises by
    // one.
    if (levelDamage) shaoPaoFire->LevelUp(1, 1);
    shaoPaoFire->LevelUp();
}
