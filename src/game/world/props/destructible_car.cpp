/*
 * Takes a car from target to wreck to removal. Enabling fills HP, and half a second after the
 * first run the car is added to GameManager. BeAttack() lowers HP, shows the damage stages and, at
 * zero or below, calls wreck(), which stops the driver, flings the body and pays the rewards.
 * onFrame() counts desTime toward removal, for a wreck or for a whole car that is out of sight and
 * has no bornEnemyGroup.
 */
#include "game/world/props/destructible_car.h"

#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/tween/tween.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/world/traffic/traffic_car.h"
#include "game/world/units/spawner_base.h"

namespace {

constexpr float kRegisterSeconds = 0.5f;
constexpr tween::Shake kHitShake{.strength = Vec3(0.5f)};
constexpr float kShakeSeconds = 0.1f;
constexpr std::array kStageHealth{0.6f, 0.4f, 0.2f, 0.0f};  ///< The share of health at which each stage shows.
constexpr int kBlastChannel = 1;
constexpr float kFlingForce = 10000;
constexpr float kFlingSpread = 20;

Vec3 randomUpward() {
    const float up = randomFloat(1, kFlingSpread);
    const float left = randomFloat(-kFlingSpread, kFlingSpread);
    const float ahead = randomFloat(-kFlingSpread, kFlingSpread);
    return {-left, up, ahead};
}

}  // namespace

void CarCtrl::describe(Description<CarCtrl>& d) {
    SETTINGS(d, defcultHP, HP, isShakeBeattack, cirmeValue, expValue, bornEnemyGroup, hideTime);
    STATE(d, isBeLook, desTime);
    OPERATIONS(d, BeAttack, Init);
    d.expects("a defcultHP above 0", [](const CarCtrl& car) { return car.defcultHP > 0; });
}

void CarCtrl::onFirstRun() {
    callLater(kRegisterSeconds, [this] {
        if (live() && HP > 0) Init();
    });
}

void CarCtrl::Init() {
    GameManager::Instance().AddCar(object());
}

void CarCtrl::onDisable() {
    // Can come for a car that wreck() already took off, or that was disabled before Init() added
    // it.
    GameManager::Instance().RemoveCar(object());
}

void CarCtrl::onSeen() {
    desTime = 0;
    isBeLook = true;
}

void CarCtrl::onFrame() {
    // Were a mission's cars cleared away too, looking away would win the mission.
    if (HP > 0 && (isBeLook || bornEnemyGroup)) return;
    // A watched wreck counts too, but coming into sight restarts the count.
    desTime += frameTime();
    if (desTime < hideTime) return;
    if (bornEnemyGroup) bornEnemyGroup->enemyList.remove(object());
    object().remove();
}

void CarCtrl::BeAttack(int idamage) {
    // Hits on a wreck end here; otherwise each would fling it and pay again.
    if (HP <= 0) return;
    if (isShakeBeattack) tween::shakePosition(object(), kHitShake, kShakeSeconds);
    HP -= idamage;
    showDamage();
    if (HP <= 0) wreck();
    object().get<ArticalTag>().helth = HP;
}

void CarCtrl::showDamage() const {
    const float health = static_cast<float>(HP) / defcultHP;
    const SceneObject& stages = object().child("Export");
    for (int stage = 0; stage < std::ssize(kStageHealth); ++stage) {
        // Stages add up: at 15 of 50 health the share is 0.3, so the first two show.
        if (health <= kStageHealth[stage]) stages.child(stage).show();
    }
}

void CarCtrl::wreck() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹爆炸, kBlastChannel);
    // Driver and agent stop before the fling, or they would go on moving the car; it may have
    // neither.
    if (const Ref<TrafficCar> driver = object().find<TrafficCar>()) driver->setEnabled(false);
    if (const Ref<Agent> agent = object().find<Agent>()) {
        agent->setEnabled(false);
        agent->speed = 0;
    }
    fling();

    GameManager& game = GameManager::Instance();
    game.RemoveCar(object());
    game.ExpChange(expValue);
    game.CirValeChange(cirmeValue);
}

void CarCtrl::fling() const {
    Body& body = object().get<Body>();
    body.frozen = Frozen::nothing;
    const Vec3 force = kFlingForce * randomUpward();
    // A second draw sets the point of the push away from the car's position, so it can spin as it
    // flies.
    body.pushAt(force, object().position() + randomUpward());
}
