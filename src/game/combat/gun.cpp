/*
 * Fires the ammunition that `bombType` selects. `FireStart` shoots once and holds the trigger, and
 * `onFrame` repeats `Fire` for rapid-fire ammunition until `FireEnd`. The rocket fan runs as a
 * routine that launches the rockets and starts a further routine for each, to stop it in flight
 * and send it at the target. `bombType` is read at each use, so a change while rockets are in the
 * air affects what they do next.
 */
#include "game/combat/gun.h"

#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/physics/body.h"
#include "game/camera/camera_shake.h"
#include "game/combat/shots/bullet.h"
#include "game/core/audio_manager.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"

namespace {

constexpr float kMainBulletBoost = 3;  // Times the force of a pellet.
constexpr int kSwarmSize = 5;

}  // namespace

void projectileActor::projectile::describe(Description<projectile>& d) {
    SETTINGS(d, name, bombPrefab, muzzleflare, min, max, rapidFire, rapidFireCooldown, shotgunBehavior, shotgunPellets,
             shellPrefab, hasShells);
}

void projectileActor::describe(Description<projectileActor>& d) {
    SETTINGS(d, spawnLocator, spawnLocatorMuzzleFlare, shellLocator, recoilAnimator, shotgunLocator, bombList, bombType,
             rapidFireDelay, isPlayer, fitPower, firing, firingTimer, FeiDanCount, CameraShake, CameraShakeCaller,
             Torque, Tor_min, Tor_max, FauxName, UiText, UImaster, swarmMissileLauncher, projectileSimFire, MinorRotate,
             MajorRotate, seq);
    OPERATIONS(d, Fire, FireStart, FireEnd, SetFitType, Switch, RandomizeRotation, Major_RandomizeRotation);
}

void projectileActor::onFirstRun() {
    if (swarmMissileLauncher) projectileSimFire = kSwarmSize;
}

void projectileActor::onFrame() {
    if (!firing) return;
    // A cooldown of 0.1 with a delay of 0.05 fires on the first frame that finds more than 0.15
    // seconds on the timer.
    if (ammunition().rapidFire && firingTimer > ammunition().rapidFireCooldown + rapidFireDelay) {
        Fire();
        firingTimer = 0;
    }
    firingTimer += frameTime();
}

void projectileActor::FireStart() {
    firing = true;
    Fire();
}

void projectileActor::FireEnd() {
    // Cleared on release, so that the next hold waits the full pause after its first shot.
    firingTimer = 0;
    firing = false;
}

bool projectileActor::aimAtTagged(Ref<SceneObject> target) {
    const Ref<ArticalTag> tag = target ? target->find<ArticalTag>() : nullptr;
    // The tag's offset is added to the target's position, so the gun can aim at a point other than
    // its origin.
    if (tag) object().face(target->position() + tag->PosUIOff);
    return static_cast<bool>(tag);
}

void projectileActor::Fire() {
    AudioManager::Instance().AudioPlayerEffect(SoundType::飞机开炮);
    showShot(spawnLocatorMuzzleFlare->rotation());

    Body& body = loadBullet(*spawnLocator);
    auto& bullet = body.object().get<ExplodingProjectile>();
    // Side and damage are handed over here, for the main bullet alone; pellets and rockets keep
    // what their template holds.
    bullet.isPlayer = isPlayer;
    bullet.fitPower = fitPower;
    // A range of 100 to 200 pushes this bullet with 300 to 600, and a pellet with 100 to 200.
    body.push(spawnLocator->forward() * randomFloat(ammunition().min, ammunition().max) * kMainBulletBoost);
    firePellets();
}

void projectileActor::showShot(const Quat& flashRotation) {
    SceneObject& flash = clone(*ammunition().muzzleflare, spawnLocatorMuzzleFlare->position(), flashRotation);
    // As a child of the gun the flash moves with it; during a pause it is not attached.
    if (!GameManager::Instance().gamePause) flash.setParent(object());
    if (ammunition().hasShells) clone(*ammunition().shellPrefab, shellLocator->position(), shellLocator->rotation());
    if (recoilAnimator) recoilAnimator->trigger("recoil_trigger");
}

Body& projectileActor::loadBullet(const SceneObject& locator) {
    return clone(ammunition().bombPrefab->object(), locator.position(), locator.rotation()).get<Body>();
}

void projectileActor::firePellets() {
    if (!ammunition().shotgunBehavior) return;
    for (int pellet = 0; pellet < ammunition().shotgunPellets; ++pellet) {
        // The pellet's number is the index, so `shotgunLocator` needs at least `shotgunPellets`
        // entries.
        const SceneObject& locator = *shotgunLocator[pellet];
        loadBullet(locator).push(locator.forward() * randomFloat(ammunition().min, ammunition().max));
    }
}

void projectileActor::Switch(int value) {
    bombType += value;
    // Of three entries, 2 and one step up gives 0, and 0 and one step down gives 2. Longer steps
    // are not carried over: 0 and two down also gives 2.
    if (bombType < 0) bombType = bombList.count() - 1;
    if (bombType >= bombList.count()) bombType = 0;
}

void projectileActor::RandomizeRotation() {
    // The six steps add up to zero on every axis, so a full round brings the gun back to about
    // where it began. The larger wobble keeps the same rule, and new steps should too.
    wobble({{{0, 1, 0}, {1, 1, 0}, {1, -3, 0}, {-2, 1, 0}, {1, 1, 1}, {-1, -1, -1}}});
}

void projectileActor::Major_RandomizeRotation() {
    wobble({{{0, 25, 0}, {0, -50, 0}, {0, 25, 0}, {25, 0, 0}, {-50, 0, 0}, {25, 0, 0}}});
}

void projectileActor::wobble(const Wobble& steps) {
    object().turnAboutOwnAxes(steps.at(seq));
    // Both wobbles share this counter, so switching between them in mid-round leaves the gun
    // turned.
    seq = (seq + 1) % std::ssize(steps);
}

void projectileActor::FireFeiDanStart(Ref<SceneObject> target, std::function<void()> actionCo) {
    start(FeiDan(target, std::move(actionCo), Vec3(0)));
}

void projectileActor::FireFeiDanStart(const Vec3& target, std::function<void()> actionCo) {
    start(FeiDan(nullptr, std::move(actionCo), target));
}

// The parameters are values, not references, because the routine goes on after its caller has
// returned.
Routine projectileActor::FeiDan(Ref<SceneObject> target, std::function<void()> actionCo, Vec3 point) {
    // Nothing waits inside the loop, so the whole fan leaves at once.
    for (int i = 0; i < FeiDanCount; ++i) {
        if (CameraShake) CameraShakeCaller->ShakeCamera();
        showShot(object().rotation());
        Body& rocket = loadBullet(*spawnLocator);
        rocket.push(fanForce(i));
        start(FireTurnDire(rocket, target, point));
    }
    // Equal to the two waits in `FireTurnDire`, 0.2 and 0.1, so that `actionCo` comes with the
    // dive. Change them together.
    co_await wait(0.3f);
    if (actionCo) actionCo();
}

Vec3 projectileActor::fanForce(int rocket) const {
    const bool isEven = FeiDanCount % 2 == 0;
    // Ten rockets get -4 to 5, so outside a pause the sideways force runs from 8000 to the hero's
    // right to 10000 to the left.
    const auto stepsLeft = static_cast<float>(rocket + 2 - FeiDanCount / 2 - (isEven ? 1 : 0));
    const GameManager& game = GameManager::Instance();
    // In a pause the fan spreads along the world's axes, with weaker forces, and does not need the
    // hero.
    if (game.gamePause) return (kUp - kRight * stepsLeft) * 1000.0f;
    return kUp * 3000.0f - game.player->right() * stepsLeft * 2000.0f;
}

Routine projectileActor::FireTurnDire(Ref<Body> rocket, Ref<SceneObject> target, Vec3 point) {
    co_await wait(0.2f);
    // The rocket may be gone after either wait, so it is tested again before each use.
    if (!rocket) co_return;
    // Stops the throw, so that its speed does not bend the dive.
    rocket->velocity = Vec3(0);
    co_await wait(0.1f);
    if (!rocket) co_return;

    const Vec3 position = rocket->object().position();
    // The difference is not normalised: a target 30 units away gives three times the kick of one
    // at 10.
    rocket->kickAt((target ? target->position() : point) - position, position);
    // Runs for each rocket: with shotgun ammunition of five pellets, ten rockets release fifty.
    firePellets();
    if (Torque) rocket->twist(spawnLocator->up() * randomFloat(Tor_min, Tor_max));
}
