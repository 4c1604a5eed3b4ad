/*
 * Drives the city HUD. Each frame it copies the hero's health, experience, wanted level and coins
 * from the shared player config into the widgets, so no one has to notify it when these change.
 * Mission texts arrive through the event center instead, once the first run has subscribed to
 * them. The clearing button resets the wanted level, strikes the army's units in the scene, and
 * starts a routine that goes on resetting the level for a few seconds.
 */
#include "game/world/hud/city_hud.h"

#include "engine/canvas/canvas.h"
#include "engine/tween/canvas.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/services/ads_front.h"
#include "game/ui/widgets.h"
#include "game/world/units/army_spawner.h"

namespace BaseMonoManager::Panel {
namespace {

constexpr int kClearingDamage = 1000;
/// For so many seconds after a clearing, crime is forgiven: the units that it kills report theirs too.
constexpr int kAmnestySeconds = 5;
// A mission text, in seconds.
constexpr float kTextFadeIn = 0.5f;
constexpr float kTextStay = 2;
constexpr float kTextFadeOut = 0.15f;

float share(int part, int whole) {
    return fractionBetween(0, static_cast<float>(whole), static_cast<float>(part));
}

// The targets are collected once, before the first blow, so one of them may be gone when its turn
// comes; hence the null test. The outer loop goes by kind, so units are struck in the order of
// that list, not in scene order.
void strikeDownArmy() {
    const List<Ref<ArticalTag>> targets = findAllInScene<ArticalTag>();
    using enum EnemyType;
    for (const EnemyType kind : {装甲车, 普通敌人, 武装直升机, 坦克}) {
        for (const Ref<ArticalTag> target : targets) {
            if (target && target->enemyType == kind) target->object().send("BeAttack", kClearingDamage);
        }
    }
}

}  // namespace

void MainPanel::describe(Description<MainPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, bloodImg, lvImg, cirImg, coin, puTongFitType, superFitType);
    OPERATIONS(d, InintJiNenngBtn, MessionUIShow, OnClearCirmleBtnDown, OnSettingBtnDown, OnMessionOkBtnDown);
    OPERATIONS(d, OnFitSwichBtnDown, OnSuperFitSwichBtnDown, OnSkillBtnDown, OnFitBtnDown);
    OPERATIONS(d, OnUPISBtnDown, OnDownISBtnDown, OnRocketIsBtnDown, IsFitStart, IsFitStartEnd);
    OPERATIONS(d, OnBloodChange, OnExpChange, OnCirChange, OnCoinChange);
    // kLeaveMech is 15, the highest entry that ButtonIndex names, so a count above it covers the
    // whole enum.
    d.expects("16 buttons", [](const MainPanel& hud) { return hud.btnCtrls.count() > kLeaveMech; });
}

void MainPanel::InitPanelType() {
    BasePanel::InitPanelType();
    object().show();
}

void MainPanel::onFirstRun() {
    InitPanelType();
    InintJiNenngBtn();
    subscriptions_.add(EventCentType::MESSION_UI, *this, &MainPanel::MessionUIShow);
}

void MainPanel::InintJiNenngBtn() {
    // Entry 4 belongs to the first skill, entry 5 to the second and so on, so the order of
    // skillInfos has to match the order of the buttons.
    int index = kFirstSkill;
    for (const ManagerVars::SkillInfo& skill : vars().playerConfig.skillInfos) {
        Button& button = *btnCtrls[index++].button;
        button.usable = !skill.isLock;
        button.object().child("Image").setShown(skill.isLock);
    }
}

void MainPanel::onFrame() {
    const auto& hero = vars().playerConfig;
    bloodImg->fill = share(hero.HP, hero.defcultHP);
    lvImg->fill = share(hero.playerExp, hero.playerExpLvUp[hero.playerLv]);
    cirImg->fill = share(hero.playerCirLv, kTopWantedLevel);
    coin->text = std::to_string(hero.coin);
    offerClearing();
}

void MainPanel::offerClearing() const {
    // Either source is enough to count as a siege, in which the button is not offered whatever the
    // wanted level.
    const bool siege =
        GameManager::Instance().GameMode == GameType::SIEGE_GAME || vars().gameType == GameType::SIEGE_GAME;
    buttonObject(kClearWanted).parent()->setShown(vars().playerConfig.playerCirLv > 0 && !siege);
}

void MainPanel::OnClearCirmleBtnDown() {
    vars().playerConfig.playerCirLv = vars().playerConfig.playerCirValue = 0;
    // Puts the button away at once rather than at the next frame.
    offerClearing();
    strikeDownArmy();
    start(keepRecordClean());
}

Routine MainPanel::keepRecordClean() {
    // Resets about once a second, at 0, 1, 2, 3 and 4 seconds after the press, so a level earned
    // in between can show until the next reset.
    for (int second = 0; second < kAmnestySeconds; ++second) {
        vars().playerConfig.playerCirLv = vars().playerConfig.playerCirValue = 0;
        co_await wait(1);
    }
}

void MainPanel::OnSettingBtnDown() {
    Vexlo_ADS_GOOGLE::Instance().ADSInterstitialShow("无");
    GetPanel(PanelType::SET_PANEL, true);
}

SceneObject& MainPanel::messionBord() const {
    return object().child("MessionBord");
}

// A text fades in for 0.5 s, stays for 2 s and fades out for 0.15 s, about 2.65 s in all, unless
// the player closes the board sooner.
void MainPanel::MessionUIShow(const std::string& info) {
    labelAt(messionBord(), "Info").text = info;
    messionBord().show();
    tween::opacity(messionBord().find<CanvasGroup>(), 1, kTextFadeIn).then(*this, [this] {
        callLater(kTextStay, [this] { HideMession(); });
    });
}

void MainPanel::HideMession() {
    // The board is hidden only when the fade has ended; hidden earlier, it would vanish at once.
    tween::opacity(messionBord().find<CanvasGroup>(), 0, kTextFadeOut).then(*this, [this] { messionBord().hide(); });
}

void MainPanel::OnMessionOkBtnDown() {
    messionBord().hide();
}

void MainPanel::OnBloodChange(int INDEX) {
    // No bar is touched here: onFrame reads the config again on every frame.
    GameManager::Instance().HPChange(INDEX);
}

void MainPanel::OnExpChange() {
    GameManager::Instance().ExpChange(10);
}

void MainPanel::OnCirChange() {
    GameManager::Instance().CirValeChange(10);
}

void MainPanel::OnCoinChange() {
    GameManager::Instance().GetCoin(100);
}

}  // namespace BaseMonoManager::Panel
