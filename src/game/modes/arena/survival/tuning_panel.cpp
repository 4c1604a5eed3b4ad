/*
 * Lets text fields and buttons change the survival arena's values during play: the enemies' first
 * strike, the player's range and bullet damage, and the rockets' area, damage and number. A
 * handler that reads a field leaves everything as it was if the text does not parse; otherwise it
 * changes the object concerned and writes the new value on a label. The panel makes itself known
 * at its first run, and pickups then reach some of the same handlers through Instance.
 */
#include "game/modes/arena/survival/tuning_panel.h"

#include "engine/canvas/text_input.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "game/combat/damage_areas.h"
#include "game/combat/shots/rocket.h"
#include "game/combat/skills/hero_skills.h"
#include "game/modes/arena/survival/player.h"
#include "game/modes/arena/survival/zombie.h"
#include "game/ui/widgets.h"

namespace SurvivalSpace {

namespace {

constexpr int kRocketsPerUpgrade = 2;
constexpr int kHealGift = 2;  ///< The entry of the hero's gift skills that holds the heal's effect.
constexpr float kHealEffectSeconds = 5;

// Holds what Instance returns. It is empty until a panel has had its first run, so callers have to
// test for that, as PropRotate::grant does.
struct CurrentTaskPanel {
    Ref<TaskPanel> panel;
};

// The label is the button's own caption.
void writeOn(const Button& button, std::string text) {
    labelAt(button.object(), "Text").text = std::move(text);
}

// The label is looked up under the button's parent, which leaves the button's caption alone.
void writeBeside(const Button& button, std::string text) {
    labelAt(*button.object().parent(), "Text").text = std::move(text);
}

}  // namespace

void TaskPanel::describe(Description<TaskPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, enemy, playerMove, morvixProjectileScript, skinnedMeshRenderer, skinTextureS, feiDan,
             PlayerSkillCtrlBase, enemyAtkFirstTime, enemyAtkFirstTimeBtn, playerAtkArea, playerAtkAreaBtn,
             playerBullectAtkDamageInput, playerBullectAtkDamage, playerBullectAtkDamageUp, feiDan_damage_inputfield,
             feiDan_damage_Btn, feiDan_area_inputfield, feiDan_area_Btn, feiDan_num_Add, feiDan_num_Less,
             recoverPlayerHp, shaopao_damage_inputfield, shaopao_area_inputfield);
    OPERATIONS(d, OnEnemyAtkFirstTimeBtnClick, OnPlayerAtkAreaBtnClick, OnPlayerBullectAtkDamageClick,
               OnPlayerBullectAtkDamageUpClick, AddFeiDanArea, AddFeiDanDamage, AddFeiDanNum, LessFeiDanNum,
               OnRecoverPlayerHpClick, ChangeSkin);
}

Ref<TaskPanel> TaskPanel::Instance() {
    return service<CurrentTaskPanel>().panel;
}

void TaskPanel::InitPanelType() {
    BasePanel::InitPanelType();
    // Comes after the base call, so the panel ends up shown whatever that call does.
    object().show();
}

void TaskPanel::onFirstRun() {
    // A later panel's first run replaces an earlier one here.
    service<CurrentTaskPanel>().panel = this;
    InitPanelType();
    const auto wire = [this](Ref<Button> button, void (TaskPanel::*handler)()) {
        // The handler is captured by value, since the listener outlives this function and its
        // `wire` parameters.
        button->onClick.listen(*this, [this, handler] { (this->*handler)(); });
    };
    wire(enemyAtkFirstTimeBtn, &TaskPanel::OnEnemyAtkFirstTimeBtnClick);
    wire(playerAtkAreaBtn, &TaskPanel::OnPlayerAtkAreaBtnClick);
    wire(playerBullectAtkDamage, &TaskPanel::OnPlayerBullectAtkDamageClick);
    wire(playerBullectAtkDamageUp, &TaskPanel::OnPlayerBullectAtkDamageUpClick);
    wire(feiDan_area_Btn, &TaskPanel::AddFeiDanArea);
    wire(feiDan_damage_Btn, &TaskPanel::AddFeiDanDamage);
    wire(feiDan_num_Add, &TaskPanel::AddFeiDanNum);
    wire(feiDan_num_Less, &TaskPanel::LessFeiDanNum);
    wire(recoverPlayerHp, &TaskPanel::OnRecoverPlayerHpClick);
}

void TaskPanel::OnEnemyAtkFirstTimeBtnClick() {
    const std::optional<float> seconds = parseFloat(enemyAtkFirstTime->text);
    if (!seconds) return;
    // The field asks for the time until the first strike, but attackTimer takes the rest of the
    // period. With a period of 2, an entry of 0.5 would store 1.5. The change is made on each
    // entry of `enemy`.
    for (const Ref<EnemyCtrl> kind : enemy) kind->attackTimer = EnemyCtrl::kStrikePeriod - *seconds;
    writeBeside(*enemyAtkFirstTimeBtn, "敌人首次攻击时间:" + floatText(*seconds));
}

void TaskPanel::OnPlayerAtkAreaBtnClick() {
    const std::optional<float> range = parseFloat(playerAtkArea->text);
    if (!range) return;
    playerMove->disAttack = *range;
    writeBeside(*playerAtkAreaBtn, "玩家攻击距离:" + floatText(*range));
}

void TaskPanel::OnPlayerBullectAtkDamageClick() {
    if (const std::optional<int> damage = parseInt(playerBullectAtkDamageInput->text)) setBulletDamage(*damage);
}

void TaskPanel::OnPlayerBullectAtkDamageUpClick() {
    // The sum stays at the largest int instead of overflowing.
    setBulletDamage(saturatingAdd(morvixProjectileScript->atk, 1));
}

// Both damage buttons end here, so the label keeps in step with `atk` whichever was pressed.
void TaskPanel::setBulletDamage(int damage) {
    morvixProjectileScript->atk = damage;
    writeBeside(*playerBullectAtkDamage, "玩家攻击力:" + std::to_string(damage));
}

void TaskPanel::AddFeiDanArea() {
    const std::optional<float> step = parseFloat(feiDan_area_inputfield->text);
    // A reference, so that the addition below changes the rocket's own value. The field holds a
    // step, not a total: 0.5 on an area of 3 gives 3.5.
    float& area = feiDan->child("Rocket").get<RocketMoce>().atkArea;
    // The sum is tested before it is stored, so an entry that would make the area infinite or not
    // a number changes neither value nor caption.
    if (!step || !std::isfinite(area + *step)) return;
    area += *step;
    writeOn(*feiDan_area_Btn, "提升范围\n当前范围" + floatText(area));
}

void TaskPanel::AddFeiDanDamage() {
    const std::optional<int> step = parseInt(feiDan_damage_inputfield->text);
    if (!step) return;
    // The damage sits on the child "Expor", while the area above sits on "Rocket". The entry is
    // again a step: 5 on top of 10 gives 15.
    int& damage = feiDan->child("Expor").get<LightingCtrl>().diamage;
    damage = saturatingAdd(damage, *step);
    writeOn(*feiDan_damage_Btn, "提升伤害\n当前伤害" + std::to_string(damage));
}

void TaskPanel::AddFeiDanNum() {
    // One call adds two rockets, so undoing it takes two calls of LessFeiDanNum. The
    // ROCKET_LEVELUP pickup comes through here as well.
    PlayerSkillCtrlBase->ROCKETCount = saturatingAdd(PlayerSkillCtrlBase->ROCKETCount, kRocketsPerUpgrade);
}

void TaskPanel::LessFeiDanNum() {
    // The count is not lowered below 1.
    if (PlayerSkillCtrlBase->ROCKETCount > 1) --PlayerSkillCtrlBase->ROCKETCount;
}

void TaskPanel::OnRecoverPlayerHpClick() {
    playerMove->RecoverHP();
    SceneObject& player = playerMove->object();
    // The list needs at least three entries, as the index is used without a check.
    const SceneObject& effect = *PlayerSkillCtrlBase->giftSkillInfo[kHealGift].skillObject;
    // The clone gets the player as its parent, so the effect moves along until it is removed.
    clone(effect, player.position(), kNoRotation, player).removeAfter(kHealEffectSeconds);
}

void TaskPanel::ChangeSkin(int index) {
    // An index outside the list leaves the skin as it is. A pickup's default of 1 therefore needs
    // at least two textures to have an effect.
    if (index >= 0 && index < skinTextureS.count()) skinnedMeshRenderer->material.skin = skinTextureS[index];
}

}  // namespace SurvivalSpace
