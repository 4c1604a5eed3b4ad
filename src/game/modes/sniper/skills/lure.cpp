/*
 * Places a device that draws zombies away from jane for a set time, then hurts those it drew if it
 * has any damage, and sends the survivors back to her. The device polls for newcomers in a routine
 * while a delayed call counts down to the end. _enemyList links the two: it keeps a zombie from
 * being drawn twice and tells the end whom to release.
 */
#include "game/modes/sniper/skills/lure.h"

#include "game/modes/sniper/effects.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/zombies/zombie.h"

namespace GunsModeSpace {
namespace {

constexpr float kCallPeriod = 0.2f;
constexpr float kTooNearHerToTurn = 2;
constexpr float kExplosionTime = 2;

}  // namespace

void YinUpiQi::YinUpiQiStruck::describe(Description<YinUpiQiStruck>& d) {
    SETTINGS(d, yinDapArea, yinDapTime, atkArea, atkDamage, CD);
}

void YinUpiQi::describe(Description<YinUpiQi>& d) {
    d.extends<InitiativeSkill>();
    SETTINGS(d, yinUpiQiStrucks, yinYouQi);
    d.expects(kRowForEveryLevel, [](const YinUpiQi& s) { return s.coversEveryLevel(s.yinUpiQiStrucks); });
}

void YinUpiQi::OnBaoLieJianShoot() {
    YinYouQiBullect& device = dropAtAimPoint(*yinYouQi).get<YinYouQiBullect>();
    // Set before the device's first run, which reads yinYouTime to start its countdown.
    device.SetValue(row().yinDapTime, row().yinDapArea, row().atkArea, row().atkDamage);
}

void YinYouQiBullect::describe(Description<YinYouQiBullect>& d) {
    SETTINGS(d, yinYouTime, yinYouDis, atkArea, atkDamage);
    STATE(d, _enemyList);
}

void YinYouQiBullect::SetValue(float seconds, float lureRadius, float blastRadius, float blastDamage) {
    yinYouTime = seconds;
    yinYouDis = lureRadius;
    atkArea = blastRadius;
    atkDamage = blastDamage;
}

void YinYouQiBullect::onFirstRun() {
    start(lure());
    callLater(yinYouTime, [this] { ExcitYinYou(); });
}

Routine YinYouQiBullect::lure() {
    // Has no exit of its own; ExcitYinYou ends it through stopRoutines.
    for (;;) {
        for (const Ref<SceneObject>& zombie : GunLvCtrl::Instance().enemiesWithin(yinYouDis, object().position())) {
            if (!canLure(*zombie)) continue;
            _enemyList.push_back(zombie);
            zombie->get<EnemyCtrl>().pursue(object());
        }
        co_await wait(kCallPeriod);
    }
}

bool YinYouQiBullect::canLure(SceneObject& zombie) const {
    const Ref<SceneObject> jane = GunLvCtrl::Instance().jane;
    const EnemyCtrl& mind = zombie.get<EnemyCtrl>();
    // Leaves alone a zombie that already follows something else or is about to reach jane. With a
    // farAtkTime of 1.5 it must be more than 3.5 units from her.
    return mind.moveTarget == jane && !_enemyList.contains(zombie) &&
           zombie.distanceTo(*jane) > mind.farAtkTime + kTooNearHerToTurn;
}

void YinYouQiBullect::ExcitYinYou() {
    const bool explodes = atkDamage > 0;
    if (explodes) releaseEffect(object().child("RocketExplosionRed"), kExplosionTime);
    for (const Ref<SceneObject>& zombie : _enemyList) {
        if (!zombie) continue;
        // Only drawn zombies can be hurt, and only those inside atkArea at this moment; the others
        // are still released below.
        if (explodes && object().distanceTo(*zombie) < atkArea) zombie->send("BeAttack", truncateToInt(atkDamage));
        zombie->get<EnemyCtrl>().moveTarget = GunLvCtrl::Instance().jane;
    }
    _enemyList.clear();
    stopRoutines();
    object().remove();
}

}  // namespace GunsModeSpace
