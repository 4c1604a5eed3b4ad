/*
 * Drives a rifleman and a rocket soldier through a chase that ticks once a second. A tick chooses
 * movement and animation from the distance to the hero, while the shots come separately, when a
 * clip calls Attack and that hands over to the subclass's fire(). The rifleman's running speed is
 * kept in the animator's "Speed" itself, so one tick builds on the last, and his fall reads it to
 * choose a pose.
 */
#include "game/world/first_generation/soldiers.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/collider.h"
#include "game/combat/gun.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "game/util/facing.h"
#include "game/util/health_fill.h"

namespace {

constexpr float kTickSeconds = 1;
constexpr float kTurnSeconds = 0.2f;
constexpr int kFiringDistance = 22;
constexpr int kFiringDistanceSpread = 5;
constexpr float kRangeAtFlyingHero = 30;
constexpr float kRocketRange = 30;

constexpr float kShotCoolDown = 1;
constexpr int kShotDamage = 1;
constexpr int kShotChannel = 2;
constexpr float kCorpseSeconds = 4;

// Values of the animator's "Speed" ...
constexpr float kWatching = -1;
constexpr float kNearlyRunning = 0.8f;
// ... and of its "DieType".
constexpr float kFallsStanding = 1;
constexpr float kFallsCrouching = 3;

/// A run starts just short of full stride, and reaches it at the next tick.
float quickened(float speed) {
    // Each pass closes a tenth of the gap to 1, so the loop is sure to end: from 0 it takes 16
    // passes to about 0.81, and from the watching value of -1 it takes 22 to about 0.80. The next
    // call then returns 1.
    if (speed >= kNearlyRunning) return 1;
    while (speed < kNearlyRunning) speed = blend(speed, 1.0f, 0.1f);
    return speed;
}

}  // namespace

void FootEnemy::describe(Description<FootEnemy>& d) {
    d.extends<ChasingEnemy>();
    describeInfantry(d);
    OPERATIONS(d, Attack);
}

void FootEnemy::onFirstRun() {
    takeStance(object());
    navMeshAgent->headFor(hero().position());
    beginChase(kTickSeconds);
    if (crouches()) object().get<ArticalTag>().PosUIOff /= 2;
}

void FootEnemy::Attack(int) {
    // The firing clip may outlive him.
    if (HP > 0) fire();
}

void NormalEnemyCtrl::describe(Description<NormalEnemyCtrl>& d) {
    d.extends<FootEnemy>();
    SETTINGS(d, fitCtrl);
    STATE(d, randomFitDis);
    OPERATIONS(d, AttackEnd);
}

void NormalEnemyCtrl::onFirstRun() {
    FootEnemy::onFirstRun();
    randomFitDis = randomInt(-kFiringDistanceSpread, kFiringDistanceSpread);
}

void NormalEnemyCtrl::tick() {
    raiseGun();
    Tools::PosSwich::RotationAt(object(), hero(), kTurnSeconds);
    turnBarToCamera();

    const float range = distanceToHero();
    // An offset of -5 makes him stop at 17, and one of 5 at 27. This comes before the test for a
    // flying hero, so within that distance he stands and fires at either.
    if (range <= static_cast<float>(kFiringDistance + randomFitDis)) return standAndFire();
    GameManager::Instance().isFly ? watchFlyingHero(range) : runIn();
}

void NormalEnemyCtrl::standAndFire() const {
    showFiring();
    navMeshAgent->setEnabled(false);
    anima->setNumber("Speed", 0);
}

void NormalEnemyCtrl::watchFlyingHero(float range) {
    if (range > kLeftBehind) BeDestory();
    const bool inRange = range <= kRangeAtFlyingHero;
    fitCtrl->object().setShown(inRange);
    // Beyond his own firing distance but within 30 he fires too, with "Speed" and the agent left
    // as the last tick set them.
    if (inRange) return showFiring();
    anima->setNumber("Attack", 0);
    anima->setNumber("Speed", kWatching);
    navMeshAgent->setEnabled(false);
}

void NormalEnemyCtrl::runIn() const {
    runToHero();
    anima->setNumber("Speed", quickened(anima->number("Speed")));
    showFiring();
    fitCtrl->object().hide();
}

void NormalEnemyCtrl::fire() {
    aimAtHero(*fitCtrl);
    fitCtrl->object().show();
    start(Fit(kShotCoolDown, kShotDamage, SoundType::攻击, kShotChannel));
}

void NormalEnemyCtrl::BeAttack(int damage) {
    logDebug("{}", damage);
    FootEnemy::BeAttack(damage);
}

void NormalEnemyCtrl::fall() {
    // Exactly 0 is what standAndFire() writes, so the comparison needs no tolerance. One who was
    // running or watching falls standing, even if he is of the crouching kind.
    anima->setNumber("DieType", crouches() && anima->number("Speed") == 0 ? kFallsCrouching : kFallsStanding);
    navMeshAgent->setEnabled(false);
    object().setLayer(0);
    object().removeAfter(kCorpseSeconds);
    // The body lies there for four seconds more, and must not block anything meanwhile.
    object().get<Collider>().setEnabled(false);
}

void RPGEnemyCtrl::describe(Description<RPGEnemyCtrl>& d) {
    d.extends<FootEnemy>();
    SETTINGS(d, rPGBullect, rPGBullectTrans);
}

void RPGEnemyCtrl::tick() {
    closeIn(kRocketRange);
}

void RPGEnemyCtrl::fire() {
    clone(*rPGBullect, rPGBullectTrans);
}

void RPGEnemyCtrl::fall() {
    navMeshAgent->setEnabled(false);
}

void RPGEnemyCtrl::showHealth() const {
    setFillScale(*bloodTrans, static_cast<float>(HP));
}
