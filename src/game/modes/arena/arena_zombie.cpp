/*
 * Decides each frame whether a zombie stands dead, strikes or chases, by its health and its
 * distance to the player. The agent and the obstacle take turns: each is switched off before the
 * other is switched on, in standAndStrike for the stand and in chase for the pursuit. Damage from
 * shots and particles ends in BeAttack, which hands the killing hit to the derived class's `die`.
 */
#include "game/modes/arena/arena_zombie.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/navigation/obstacle.h"
#include "engine/physics/casts.h"
#include "engine/physics/collider.h"
#include "game/combat/damage.h"
#include "game/core/game_manager.h"
#include "game/modes/arena/layers.h"

namespace {

constexpr float kCatchUpFactor = 5;
constexpr float kHesitationSeconds = 0.5f;
constexpr float kBurnSeconds = 2;
constexpr int kStrikeDamage = 1;
constexpr int kParticleDamage = 1;

}  // namespace

void ArenaZombie::describe(Description<ArenaZombie>& d) {
    SETTINGS(d, blood, forwardDis, skin, walkDefcultSpeed, runDefcultSpeed, defcultSpeed, isBoos, isShowAREA,
             attackTimer, isCtrlShow, isShow);
    STATE(d, _speed, _speedTurns, moveTime, attackPlayer, isJiangzhi, isFiring);
    OPERATIONS(d, BeAttack, BeJiangZhi, ForwardEnemy);
    d.expects("a look in `skin`, unless it is a boss",
              [](const ArenaZombie& zombie) { return zombie.isBoos || !zombie.skin.empty(); });
}

Agent& ArenaZombie::agent() const {
    return *agent_;
}

Animator& ArenaZombie::animator() const {
    return *animator_;
}

void ArenaZombie::onCreate() {
    agent_ = object().get<Agent>();
    obstacle_ = object().get<Obstacle>();
}

void ArenaZombie::onEnable() {
    appear();
    pickLookAndPace();
    // Must follow pickLookAndPace, which sets the base speed. A base of 4 gives 3.2 to 4.8.
    _speed = defcultSpeed * randomFloat(0.8f, 1.2f);
    agent_->speed = _speed * _speedTurns;
}

void ArenaZombie::pickLookAndPace() {
    // The upper bound is left out, as for the two death animations, so about half of the ordinary
    // zombies walk.
    const bool walks = !isBoos && randomInt(0, 2) == 1;
    if (!isBoos) {
        randomEntry(skin)->show();
        defcultSpeed = walks ? walkDefcultSpeed : runDefcultSpeed;
    }
    animator_ = object().findBelow<Animator>();  // Only now, since it may be on the look that was shown.
    if (!walks) animator_->play("zombieRun");
}

void ArenaZombie::onFrame() {
    if (!alive()) return stopWalking();
    SceneObject& player = *GameManager::Instance().player;
    const float distanceToPlayer = object().distanceTo(player);
    BeInscence(distanceToPlayer);
    if (distanceToPlayer < forwardDis) return standAndStrike(player);
    if (!isBoos) animator_->play("zombieRun");
    chase();
}

void ArenaZombie::BeInscence(float distanceToPlayer) {
    // Without this, the next frame would overwrite the stagger's speed.
    if (isJiangzhi) return;
    // With the default of 15, a zombie 16 units away and of speed 4 runs at 20.
    _speedTurns = distanceToPlayer > static_cast<float>(isShowAREA) ? kCatchUpFactor : 1;
    agent_->speed = _speed * _speedTurns;
}

void ArenaZombie::standAndStrike(SceneObject& player) {
    // The agent is still on only at the moment of arrival, so this block does not repeat while the
    // zombie stands.
    if (agent_->enabled()) {
        stopWalking();
        obstacle_->setEnabled(true);  // The others walk round it.
        arrive();
    }
    // The timer rests out of range: a zombie that leaves after 2 seconds strikes about 1 second
    // after its return.
    attackTimer += frameTime();
    if (attackTimer <= kStrikePeriod) return;
    attackTimer = 0;
    if (strikeHurts()) hurt(player, kStrikeDamage);
    strike();
}

void ArenaZombie::chase() {
    obstacle_->setEnabled(false);
    if (moveTime < kHesitationSeconds) {
        moveTime += frameTime();
        return;
    }
    agent_->setEnabled(true);
    agent_->headFor(GameManager::Instance().player->position());
    attackPlayer = false;
}

void ArenaZombie::stopWalking() {
    agent_->setEnabled(false);
}

bool ArenaZombie::ForwardEnemy() {
    const Vec3 toPlayer = GameManager::Instance().player->position() - object().position();
    // The cast starts one unit ahead, reaches 3 units toward the player and looks only at the
    // zombies' layer.
    const auto hit = castSphere(object().position() + object().forward(), 0.5f, toPlayer, 3, layerBit(kZombieLayer));
    const Ref<ArenaZombie> ahead = hit ? hit->object->find<ArenaZombie>() : nullptr;
    if (!ahead || !ahead->attackPlayer) return false;
    // The gain adds up with each call that succeeds: 2, 2.5, 3.
    forwardDis += 0.5f;
    return true;
}

void ArenaZombie::BeAttack(int damage) {
    // Keeps `die` to a single call, however many hits follow the killing one.
    if (!alive()) return;
    // The lowest int has no positive counterpart, so damage is clamped before it is negated. The
    // saturating sum then stops a large negative damage from wrapping the health round.
    blood = saturatingAdd(blood, -std::max(damage, -std::numeric_limits<int>::max()));  // Tuning may set any damage.
    if (alive()) return;
    object().child("Fire").hide();
    die();
}

void ArenaZombie::collapse() {
    object().get<CapsuleCollider>().setEnabled(false);
    animator_->play("ZombieDie" + std::to_string(randomInt(0, 2)));
}

void ArenaZombie::BeJiangZhi() {
    // A hit during a stagger does not prolong it.
    if (alive() && !isBoos && !isJiangzhi) start(JiangZhi());
}

Routine ArenaZombie::JiangZhi() {
    isJiangzhi = true;
    agent_->speed = staggerSpeed();
    co_await wait(randomFloat(0.1f, 0.4f));
    agent_->speed = _speed * _speedTurns;
    isJiangzhi = false;
}

void ArenaZombie::onParticleHit(SceneObject& other) {
    // Particles of any name hurt; only those of an object named "Fire" set it alight.
    BeAttack(kParticleDamage);
    if (other.name() != "Fire") return;
    object().child("Fire").show();
    // Further hits while it burns do not extend the two seconds, which count from the hit that lit
    // it.
    if (isFiring) start(HideFire());
}

Routine ArenaZombie::HideFire() {
    isFiring = false;
    co_await wait(kBurnSeconds);
    object().child("Fire").hide();
    isFiring = true;
}

void shootZombie(SceneObject& zombie, int damage) {
    hurt(zombie, damage);
    // Sent after the damage, so a zombie killed by it is ignored in BeJiangZhi.
    zombie.send("BeJiangZhi");
}
