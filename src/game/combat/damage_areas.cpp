/*
 * Turns trigger contacts into damage messages. Strike areas hurt on entry until a timer switches
 * off their box collider; the blast repeats that cycle whenever it is enabled, while the footfall
 * runs it once and is then removed. The lingering area paces itself by counting contact reports,
 * not by time.
 */
#include "game/combat/damage_areas.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"

namespace {

constexpr float kBlastTime = 0.5f;
constexpr float kBlastAfterglow = 0.5f;
constexpr float kStompTime = 0.05f;
constexpr float kStompAfterglow = 2;
constexpr float kReportsPerLingeringHit = 3;
constexpr int kLingeringDamage = 20;

}  // namespace

void StrikeArea::describe(Description<StrikeArea>& d) {
    SETTINGS(d, diamage);
}

void StrikeArea::setArmed(bool armed) {
    object().get<BoxCollider>().setEnabled(armed);
}

void StrikeArea::onTriggerEnter(Collider& other) {
    if (enabled() && isEnemyOrCar(other.object())) hurt(other.object(), diamage);
}

void LightingCtrl::describe(Description<LightingCtrl>& d) {
    d.extends<StrikeArea>();
}

void LightingCtrl::onEnable() {
    // The previous showing ended with the collider off, so it has to be armed again here. The
    // blast hides one second later, after two half-second timers.
    setArmed(true);
    callLater(kBlastTime, [this] { InitExcitTrigger(); });
}

void LightingCtrl::InitExcitTrigger() {
    setArmed(false);
    callLater(kBlastAfterglow, [this] { HideFx(); });
}

void LightingCtrl::HideFx() {
    object().hide();
}

void ISFootFit::describe(Description<ISFootFit>& d) {
    d.extends<StrikeArea>();
}

void ISFootFit::onFirstRun() {
    callLater(kStompTime, [this] { InitExcitTrigger(); });
}

void ISFootFit::InitExcitTrigger() {
    setArmed(false);
    object().removeAfter(kStompAfterglow);
}

void EffectCtrl::describe(Description<EffectCtrl>& d) {
    SETTINGS(d, idamage);
}

void EffectCtrl::onTriggerEnter(Collider& other) {
    SceneObject& struck = other.object();
    logDebug("{}", struck.name());
    if (struck.hasTag("Enemy") || struck.hasTag("Vehicle")) {
        hurt(struck, idamage);
    } else if (struck.hasTag("Car")) {
        // At the default of 50 a car takes 100.
        hurt(struck, 2 * idamage);
    } else if (struck.hasTag("BuildingCanBroken")) {
        struck.send("Broken");
    }
}

void MagicFit::describe(Description<MagicFit>& d) {
    SETTINGS(d, attack);
}

void MagicFit::onTriggerStay(Collider& other) {
    // The tag test comes first, so contacts with other objects do not advance the count. With two
    // victims reporting in turn, A, B, A hurts A, and the next three reports, B, A, B, hurt B.
    if (!isEnemyOrCar(other.object()) || ++attack < kReportsPerLingeringHit) return;
    attack = 0;
    hurt(other.object(), kLingeringDamage);
}
