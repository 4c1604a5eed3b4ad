/*
 * Bursts homing rockets on the first touch that counts. An enemy or car sets off the burst and a
 * blast area, while an obstacle sets off the burst alone. Bursting stops and hides the rocket but
 * does not remove it; a timer started on the first run does that later. The two derived types
 * differ in their lifetime, in which object they remove and in what stops them.
 */
#include "game/combat/shots/rocket.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "game/combat/damage.h"
#include "game/core/audio_manager.h"

namespace {

constexpr int kDirectHitOnCar = 10;
constexpr float kBlastScale = 3;
// The blast reaches full scale after 0.1 of its 0.15 seconds, so it stays at full size for only
// about 0.05.
constexpr float kBlastGrowTime = 0.1f;
constexpr float kBlastLifetime = 0.15f;
constexpr float kSalvoRocketLifetime = 10;
constexpr float kLooseRocketLifetime = 5;

}  // namespace

void BurstingRocket::describe(Description<BurstingRocket>& d) {
    d.extends<HomingFlight>();
    SETTINGS(d, expor);
}

bool BurstingRocket::isStoppedBy(const SceneObject& struck) const {
    return struck.hasTag("Ground") || struck.hasTag("Building") || (struck.hasTag("Player") && !isPlayer);
}

void BurstingRocket::onTriggerEnter(Collider& other) {
    // Without a body the rocket is not yet in free flight, so touches are ignored, and burst() can
    // rely on body() being there.
    if (hasBurst_ || !body()) return;
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞弹爆炸);

    SceneObject& struck = other.object();
    if (isEnemyOrCar(struck)) {
        burst();
        blast();
        // Dealt on top of whatever the blast area does.
        if (struck.hasTag("Car")) hurt(struck, kDirectHitOnCar);
    } else if (isStoppedBy(struck)) {
        burst();
    }
}

void BurstingRocket::burst() {
    hasBurst_ = true;
    flloow = nullptr;
    body()->velocity = Vec3(0);

    SceneObject& explosion = object().child(1);
    explosion.show();
    explosion.face(kUp);
    // Detached so that it outlives the rocket's removal. Taking child 1 away leaves child 0 at its
    // index for the next line.
    explosion.setParent(nullptr);
    object().child(0).hide();
    object().get<Collider>().setEnabled(false);
    if (const auto renderer = object().find<Renderer>()) renderer->setEnabled(false);
}

void BurstingRocket::blast() {
    SceneObject& area = clone(*expor, object().position());
    tween::scale(area, kBlastScale, kBlastGrowTime);
    area.show();
    area.removeAfter(kBlastLifetime);
}

void RocketMoce::describe(Description<RocketMoce>& d) {
    d.extends<BurstingRocket>();
    SETTINGS(d, atkArea);
}

void RocketMoce::onFirstRun() {
    callLater(kSalvoRocketLifetime, [this] { DesThis(); });
}

SceneObject& RocketMoce::hull() const {
    return *object().parent();
}

bool RocketMoce::isStoppedBy(const SceneObject& struck) const {
    // A road stops this rocket but not FeiDan, which keeps the base rule.
    return struck.hasTag("Road") || BurstingRocket::isStoppedBy(struck);
}

void RocketMoce::DesThis() {
    // The rocket sits below the object that flies, so removing that parent takes both.
    hull().remove();
}

void FeiDan::describe(Description<FeiDan>& d) {
    d.extends<BurstingRocket>();
}

void FeiDan::onFirstRun() {
    callLater(kLooseRocketLifetime, [this] { RemoveThis(); });
}

void FeiDan::RemoveThis() {
    object().remove();
}
