/*
 * Links the main hero to skins, targets, damage and buildings. The namespaced PlayerEvent applies
 * the chosen skin at creation, then each frame copies whether GameManager has a target into the
 * skills and the animator. The other PlayerEvent passes hits to GameManager and touched buildings
 * to its parent object. PlayerMeshCtrl drops its body after four seconds.
 */
#include "game/heroes/main_hero/events.h"

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/figure.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/mover.h"
#include "game/util/facing.h"

namespace {

constexpr int kFullRounds = 30;
constexpr int kRefillSteps = 20;
constexpr float kRefillStepSeconds = 0.2f;
constexpr float kSettlingSeconds = 4;

}  // namespace

void BaseMonoManager::Player::PlayerEvent::onCreate() {
    // Without a choice the figure keeps the skin that it was made with.
    if (const Asset<Skin> chosen = vars().playerConfig.nowUseMarital) {
        object().child(0).findBelow<Figure>()->material.skin = chosen;
    }
}

void BaseMonoManager::Player::PlayerEvent::onFrame() {
    // When outPos is empty, the firing state and "IsFit" both drop in this frame, and the hero's
    // facing is left alone here.
    const Ref<SceneObject> target = GameManager::Instance().outPos;
    if (const auto skills = object().findBelow<PlayerSkillCtrlBase>()) skills->isFiring = static_cast<bool>(target);
    if (target) Tools::PosSwich::RotationAt(object(), target);
    object().get<PlayerMove>().playerAnim->setFlag("IsFit", static_cast<bool>(target));
}

void PlayerEvent::describe(Description<PlayerEvent>& d) {
    SETTINGS(d, fitPuTongNumberCount, fitCount, mirror, fitTeShuNumberCount, _recoverFitTime, isTeShuFit, sprites);
    OPERATIONS(d, BeAttack);
}

void PlayerEvent::BeAttack(int be) {
    GameManager::Instance().HPChange(be);
    logDebug("受到了攻击");
}

// Takes 20 * 0.2 = 4 seconds and adds 0.05 to the fill at each step. The count and its label
// change only at the end, so a refill cut short leaves the rounds as they were.
Routine PlayerEvent::AmountFit(Ref<SceneObject> trans) {
    logDebug("{}", trans->name());
    for (int step = 0; step < kRefillSteps; ++step) {
        co_await wait(kRefillStepSeconds);
        trans->get<Image>().fill += 1.0f / kRefillSteps;
    }
    fitPuTongNumberCount = kFullRounds;
    trans->get<Image>().fill = 0;
    fitCount->text = std::to_string(fitPuTongNumberCount);
}

void PlayerEvent::onTriggerEnter(Collider& other) {
    const Ref<SceneObject> parent = object().parent();
    if (parent && other.object().hasTag("BuildingCanDestory")) parent->send("TriggerEnter", Ref(other.object()));
}

void PlayerMeshCtrl::describe(Description<PlayerMeshCtrl>& d) {
    SETTINGS(d, mesh_Animator, isFire);
    OPERATIONS(d, Rigc, StartFire, EndFire, OnMove, OnIdle);
}

void PlayerMeshCtrl::onFirstRun() {
    callLater(kSettlingSeconds, [this] { Rigc(); });
}

void PlayerMeshCtrl::Rigc() {
    // A trigger holds nothing up, so a body left on could sink through the ground.
    if (const Ref<Body> body = object().find<Body>()) body->removeComponent();
    object().get<BoxCollider>().setTrigger(true);
}
