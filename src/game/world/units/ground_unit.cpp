/*
 * Gives ground units their range check, random damage and timed shot, and shows the wear of
 * vehicles. onCreate finds the mover, whose target the range check measures, so a subclass must
 * run it before using groundPosMove. FitPlayer in a subclass starts fireBurst only while
 * isFitPlayer is false, which keeps bursts from overlapping.
 */
#include "game/world/units/ground_unit.h"

#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/world/units/ground_mover.h"

namespace Modularity {

// Shares of full health.
constexpr float kLightDamageAt = 0.7f;
constexpr float kHeavyDamageAt = 0.4f;
constexpr int kBlastChannel = 1;

void GroundUnit::describe(Description<GroundUnit>& d) {
    d.extends<ArmedUnit>();
    SETTINGS(d, fitArea, fitDamageArea, fitFrequency);
    STATE(d, isFitPlayer, groundPosMove);
    OPERATIONS(d, FitPlayer);
}

void GroundUnit::onCreate() {
    ArmedUnit::onCreate();
    groundPosMove = object().get<GroundPosMove>();
}

bool GroundUnit::targetInBand() const {
    const float range = object().distanceTo(*groundPosMove->target);
    return range >= fitArea.x && range <= fitArea.y;
}

int GroundUnit::drawDamage() const {
    return roundToInt(randomFloat(fitDamageArea.x, fitDamageArea.y));
}

Routine GroundUnit::fireBurst(Ref<SceneObject> gun) {
    isFitPlayer = true;
    gun->face(GameManager::Instance().player->position());
    gun->show();
    co_await wait(fitFrequency);
    // A unit lies dying for a while, and one that fell during its aim fires nothing.
    if (HP > 0) GameManager::Instance().HPChange(drawDamage());
    isFitPlayer = false;
    gun->hide();
}

void ArmedVehicle::describe(Description<ArmedVehicle>& d) {
    d.extends<GroundUnit>();
}

void ArmedVehicle::EffectBroken() const {
    // The casts keep the fraction: 30 of 100 gives 0.3, which is under both limits, so light and
    // heavy damage show together.
    const float share = static_cast<float>(HP) / static_cast<float>(defaultHp);
    if (share <= kLightDamageAt) showStage(kLightDamage, true);
    if (share <= kHeavyDamageAt) showStage(kHeavyDamage, true);
    if (HP > 0) return;
    showStage(kDestroyed, true);
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹爆炸, kBlastChannel);
}

void ArmedVehicle::showStage(Stage stage, bool shown) const {
    const SceneObject& stages = object().child("Expore");
    // A vehicle with fewer effects than stages simply goes without the later ones.
    if (stage < stages.childCount()) stages.child(stage).setShown(shown);
}

}  // namespace Modularity
