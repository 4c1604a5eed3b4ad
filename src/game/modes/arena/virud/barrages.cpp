/*
 * Fires bullets in rings and spirals round the player. Showing the object makes sure that there is
 * a weapon table and then calls `SkillToDo`, whose overrides choose the angles and leave each shot
 * to `fireAtYaw`.
 */
#include "game/modes/arena/virud/barrages.h"

#include "engine/scene/scene.h"
#include "game/modes/arena/virud/player.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kMuzzleAhead = 0.5f;
constexpr float kAimAhead = 100;
constexpr float kSpiralWindUp = 0.5f;
constexpr float kSpiralShotSeconds = 0.01f;
constexpr int kSpiralTurns = 2;
constexpr int kSpiralTurnDegrees = 400;

}  // namespace

void AtkSkill::describe(Description<AtkSkill>& d) {
    SETTINGS(d, atkCtrl, bullectType);
}

void AtkSkill::onEnable() {
    // Must come before `SkillToDo`, which fires from this table.
    if (atkCtrl.empty()) atkCtrl = object().parent()->get<ZiroruVirudPlayerCtrl>().atkCtrl;
    SkillToDo();
}

void AtkSkill::fireAtYaw(int degrees) {
    // Both spirals turn this same object. Turning and firing happen without a pause in between, so
    // neither disturbs the other's aim.
    object().setRotation(fromYaw(static_cast<float>(degrees)));
    const AtkBullectCtrl& weapon = atkCtrl[bullectType];
    const Vec3 center = object().position();
    const Vec3 outward = object().forward();
    weapon.launch(weapon.load(center + outward * kMuzzleAhead), center + outward * kAimAhead);
}

void AtkSkill_DanMu_01::describe(Description<AtkSkill_DanMu_01>& d) {
    d.extends<AtkSkill>();
    SETTINGS(d, count);
}

void AtkSkill_DanMu_01::SkillToDo() {
    // Whole degrees: a count of 7 gives steps of 51, from 0 to 306. A count of 0 never reaches the
    // division.
    for (int i = 0; i < count; ++i) fireAtYaw(360 / count * i);
}

void AtkSkill_DanMu_02::describe(Description<AtkSkill_DanMu_02>& d) {
    d.extends<AtkSkill>();
    SETTINGS(d, count);
}

void AtkSkill_DanMu_02::SkillToDo() {
    start(NewSkillShunShiZhen());
    start(NewSkillNiShiZhen());
}

Routine AtkSkill_DanMu_02::spiral(int firstStep, int direction) {
    co_await wait(kSpiralWindUp);
    for (int shot = 0; shot < kSpiralTurns * count; ++shot) {
        // With a count of 20 the step is 20 degrees: one spiral runs from 0 up to 380, the other
        // from 400 down to 20. The second turn repeats the same angles.
        fireAtYaw(kSpiralTurnDegrees / count * (firstStep + direction * (shot % count)));
        co_await wait(kSpiralShotSeconds);
    }
}

}  // namespace ZiroruVirudSpace
