/*
 * Gives the units of this army their common life: an attack with a cooldown, contact handling, the
 * chase and death. A concrete unit calls beginChase, which enlists it and starts one coroutine;
 * after a second that shows the health bar and calls the unit's own tick for as long as HP stays
 * above 0. Hits and self-destruction both go through takeHit into Die, which leaves the lists
 * before it calls the unit's fall. HP ties these paths together: at 0 the loop ends and further
 * hits are ignored.
 */
#include "game/world/first_generation/enemy.h"

#include "engine/camera/camera.h"
#include "engine/physics/body.h"
#include "engine/physics/contact.h"
#include "game/combat/damage.h"
#include "game/combat/gun.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/util/facing.h"
#include "game/util/health_fill.h"
#include "game/world/first_generation/spawners.h"

namespace {

constexpr int kWingmanDamage = 1;
constexpr float kStartDelay = 1;
constexpr float kBarTurnSeconds = 0.2f;
constexpr int kSelfDestructDamage = 1000;

void freezeOnContact(const SceneObject& unit, const Contact& contact, Frozen axes) {
    const Ref<Body> body = unit.find<Body>();
    if (body && contact.object.hasTag("Enemy")) body->frozen = axes;
}

}  // namespace

void Enemy::describe(Description<Enemy>& d) {
    SETTINGS(d, HP, DefaultHP, bloodTrans);
    STATE(d, enemySystem, isFit);
}

Routine Enemy::Fit(float fitTime, int idamage, SoundType soundType, int audioTTT) {
    // The exchange tests and sets the flag in one step, so a call during the cooldown ends here
    // without damage or sound.
    if (std::exchange(isFit, true)) co_return;
    GameManager& game = GameManager::Instance();
    // While the wingman list has entries, the hero is spared: a random wingman loses 1, whatever
    // `idamage` is.
    if (game.liaoJiList.empty()) {
        game.HPChange(idamage);
    } else if (const Ref<SceneObject> wingman = randomEntry(game.liaoJiList.entries())) {
        hurt(*wingman, kWingmanDamage);
    }
    AudioManager::Instance().AudioPlayerEffect(soundType, audioTTT);
    co_await wait(fitTime);
    isFit = false;
}

// While it touches another unit, that one may shove it along the world's x axis.
void Enemy::onContactBegin(const Contact& contact) {
    freezeOnContact(object(), contact, Frozen::turning | Frozen::y | Frozen::z);
}

void Enemy::onContactEnd(const Contact& contact) {
    freezeOnContact(object(), contact, Frozen::everything);
}

void Enemy::enlist() {
    HP = DefaultHP;
    GameManager::Instance().AddEnemy(object());
}

void Enemy::leaveLists() {
    GameManager::Instance().RemoveEnemy(object());
    // A unit that was never given a spawner has only the registry to leave.
    if (enemySystem) enemySystem->enemysInfo.forget(object());
}

SceneObject& Enemy::hero() {
    return *GameManager::Instance().player;
}

float Enemy::distanceToHero() const {
    return object().distanceTo(hero());
}

void ChasingEnemy::describe(Description<ChasingEnemy>& d) {
    d.extends<Enemy>();
    STATE(d, isFindPlayer, isFire);
    OPERATIONS(d, BeAttack, Die);
}

void ChasingEnemy::beginChase(float tickSeconds) {
    enlist();
    // A repeated call refills the health and enlists again, but it cannot start a second loop.
    if (!std::exchange(isFire, true)) start(chase(tickSeconds));
}

Routine ChasingEnemy::chase(float tickSeconds) {
    co_await wait(kStartDelay);
    bloodTrans->show();
    while (HP > 0) {
        // A black hole disables the unit that it holds, which must not take up the chase again.
        if (enabled()) tick();
        co_await wait(tickSeconds);
    }
}

void ChasingEnemy::BeAttack(int damage) {
    if (HP <= 0) return;
    takeHit(damage);
    if (HP <= 0) AddCrime();
}

void ChasingEnemy::BeDestory() {
    // Bypasses BeAttack, and so AddCrime. From 100 health, takeHit reaches -900 and Die sets it to
    // 0.
    if (HP > 0) takeHit(kSelfDestructDamage);
}

void ChasingEnemy::takeHit(int damage) {
    isFindPlayer = true;
    HP = saturatingAdd(HP, -damage);
    if (HP <= 0) Die();
    // Comes after Die so that the bar shows the corrected value: 30 health less 50 gives -20,
    // which Die has turned into 0.
    showHealth();
}

void ChasingEnemy::Die() {
    // Die can also be called by name, after a hit has already killed the unit; the flag keeps fall
    // from running twice.
    if (std::exchange(dead_, true)) return;
    // Needed when Die is called on a unit with health left, since the chase loop stops only at 0.
    HP = 0;
    leaveLists();
    fall();
}

void ChasingEnemy::showHealth() const {
    setHealthFill(*bloodTrans, HP, DefaultHP);
}

void ChasingEnemy::turnBarToCamera() const {
    Tools::PosSwich::RotationAt(bloodTrans, mainCamera()->object(), kBarTurnSeconds);
}

void ChasingEnemy::aimAtHero(const projectileActor& gun) {
    gun.object().face(hero().position() + kUp);
}
