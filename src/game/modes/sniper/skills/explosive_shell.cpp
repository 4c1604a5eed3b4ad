/*
 * Drops a blast at the aim point, which hurts whoever is in its radius once and may then burn the
 * same victims second by second. The skill copies its row into the blast through Init, and the
 * blast does its work in its first run.
 */
#include "game/modes/sniper/skills/explosive_shell.h"

#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/level_controller.h"

namespace GunsModeSpace {
namespace {

constexpr const char* kFlamesName = "FireBaoLieJian";

}

void BaoLieJian::BaoLieJianStruck::describe(Description<BaoLieJianStruck>& d) {
    SETTINGS(d, damage, boomRadius, isFire, fire, CD);
}

void BaoLieJian::describe(Description<BaoLieJian>& d) {
    d.extends<InitiativeSkill>();
    SETTINGS(d, baoLieJianStruck, baoLieDan);
    d.expects(kRowForEveryLevel, [](const BaoLieJian& s) { return s.coversEveryLevel(s.baoLieJianStruck); });
}

void BaoLieJian::onFirstRun() {
    Damage = row().damage;
    CD = row().CD;
}

void BaoLieJian::OnBaoLieJianShoot() {
    // Init has to follow the drop directly: onFirstRun reads the radius, the damage and the
    // burning, and would otherwise use the template's. The burning time and the flames do come
    // from the template.
    dropAtAimPoint(*baoLieDan).get<BaoLieDanDamage>().Init(row().boomRadius, row().damage, row().isFire, row().fire);
}

void BaoLieDanDamage::describe(Description<BaoLieDanDamage>& d) {
    SETTINGS(d, radius, damage, isFire, fireDamage, fireKeepTime, fireFx);
    STATE(d, damageList, _fireKeepTime);
}

void BaoLieDanDamage::Init(float blastRadius, int blastDamage, bool burns, int burnDamage) {
    radius = blastRadius;
    damage = blastDamage;
    isFire = burns;
    fireDamage = burnDamage;
}

void BaoLieDanDamage::onFirstRun() {
    const GunLvCtrl& level = GunLvCtrl::Instance();
    // The victims are fixed here, so a zombie that walks in later is not burnt, and one that runs
    // out of the radius burns on.
    damageList = level.enemiesWithin(radius, object().position());
    // She can catch fire, but has no answer to the message and so is never hurt.
    if (object().distanceTo(*level.jane) < radius) damageList.push_back(level.jane);
    for (const Ref<SceneObject>& victim : damageList) victim->send("BeAttackNoAudio", damage);
    if (isFire) start(burn());
}

Routine BaoLieDanDamage::burn() {
    // The first burn comes at once, together with the blast. A fireKeepTime of 3 hurts at 0, 1 and
    // 2 s and puts the flames out at 3 s.
    for (_fireKeepTime = fireKeepTime; _fireKeepTime > 0;) {
        --_fireKeepTime;
        for (const Ref<SceneObject>& victim : damageList) {
            // A victim may have been removed during the wait.
            if (!victim) continue;
            if (!victim->findChild(kFlamesName)) attachEffect(*fireFx, *victim, kFlamesName);
            victim->send("BeAttackNoAudio", fireDamage);
        }
        co_await wait(1);
    }
    for (const Ref<SceneObject>& victim : damageList) {
        if (const Ref<SceneObject> flames = victim ? victim->findChild(kFlamesName) : nullptr) flames->hide();
    }
}

}  // namespace GunsModeSpace
