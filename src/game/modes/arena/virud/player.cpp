/*
 * Aims and fires the weapon in use, and carries out what pickups and bosses do to the player. A
 * shot passes from shoot() to a single bullet or a fan, and both are loaded and then launched
 * through the weapon's row. The row is atkIndex, which equip() sets and the look in hand follows.
 * The shield and double speed each run as a routine that counts a field down, so a pickup that
 * comes early only refills the field.
 */
#include "game/modes/arena/virud/player.h"

#include "engine/tween/tween.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/walls.h"
#include "game/util/facing.h"

namespace ZiroruVirudSpace {
namespace {

constexpr float kVolleyAimAhead = 10;
constexpr float kPelletTimeSpread = 0.05f;
constexpr float kPenetratingPelletLift = 0.5f;
constexpr float kShieldScale = 4.5f;
constexpr int kSpeedUpSeconds = 10;
constexpr float kBumpWallReach = 10;
constexpr float kBumpShareNearWall = 0.1f;
constexpr float kBumpWallGap = 0.4f;
constexpr float kSentryAhead = 2;
constexpr float kSentryDepth = 2;

}  // namespace

void ZiroruVirudPlayerCtrl::describe(Description<ZiroruVirudPlayerCtrl>& d) {
    d.extends<ArenaPlayer>();
    SETTINGS(d, atkCtrl, atkIndex, atkSkillCtrls, tower, heldWeapons, BeBumpMoveTime, BeBumpStreght, shelderS_Time);
    STATE(d, _shelderS_Time, isShelder, timeSpeed);
    OPERATIONS(d, StartShelder, SpeedUp, TowerHelp, BeBump);
    d.expects("a weapon at `atkIndex`", [](const ZiroruVirudPlayerCtrl& player) {
        return player.atkIndex >= 0 && player.atkIndex < player.atkCtrl.count();
    });
}

ZiroruVirudPlayerCtrl& ZiroruVirudPlayerCtrl::current() {
    return GameManager::Instance().player->get<ZiroruVirudPlayerCtrl>();
}

void ZiroruVirudPlayerCtrl::countDeath() {
    ++ZiroruVirudLvCtrl::Instance().life;
}

// Weapons

ManagerVars::WeaponsPackage* ZiroruVirudPlayerCtrl::equip(WeaponsType kind) {
    ManagerVars::PlayerConfig& config = vars().playerConfig;
    const auto package = std::ranges::find(config.weaponsPackage, kind, &ManagerVars::WeaponsPackage::weaponsType);
    if (package == config.weaponsPackage.end()) return nullptr;
    // This is the row in atkCtrl and among the children of heldWeapons, and need not equal the
    // package's place in the config.
    atkIndex = package->weaponsIndex;
    config.weaponsUIShow = package->weaponsUIHeight;
    config.weaponsUIShowText = package->name_us;
    showHeldWeapon();
    // The pointer leads into the config's own list, so RewardPanel can unlock the package through
    // it and work out its place.
    return &*package;
}

void ZiroruVirudPlayerCtrl::showHeldWeapon() const {
    if (!heldWeapons) return;
    for (int row = 0; row < heldWeapons->childCount(); ++row) heldWeapons->child(row).setShown(row == atkIndex);
}

Vec3 ZiroruVirudPlayerCtrl::aimPoint(const SceneObject& target) const {
    return target.position() + weapon().scatter();
}

void ZiroruVirudPlayerCtrl::shoot(const SceneObject& target) {
    // The fan is not given the target: it spreads around the way the player faces.
    weapon().gunTypes == GunTypes::Shotgun ? fireVolley() : fireBullet(target);
}

void ZiroruVirudPlayerCtrl::fireBullet(const SceneObject& target) {
    Vec3 muzzle = model().position();
    // A penetrating bullet flies level, so the height it starts at is the height it keeps.
    if (weapon().isPenetrates) muzzle.y = object().position().y;
    weapon().launch(weapon().load(muzzle), aimPoint(target));
}

void ZiroruVirudPlayerCtrl::fireVolley() {
    const AtkBullectCtrl& gun = weapon();
    const AtkBullectCtrl::ShotGunConfig& fan = gun.shotGunConfig;
    const int pellets = fan.horCount * fan.verCount;
    // The aim sweeps to the right from pellet to pellet, so the whole fan is shifted back to the left.
    const float shift = static_cast<float>(gun.isPenetrates ? pellets : fan.horCount) * fan.horCountDis / 2;
    Vec3 muzzle = model().position();
    if (gun.isPenetrates) muzzle.y = object().position().y + kPenetratingPelletLift;

    Vec3 sweep = object().position() + object().forward() * kVolleyAimAhead + gun.scatter();
    // Each step is added before the launch. With horCount 5, verCount 1 and horCountDis 2, the
    // shift is 5 and the pellets aim at about -3, -1, 1, 3 and 5 to the right of the scattered
    // aim. The random rise or fall adds up from pellet to pellet.
    for (int i = 0; i < pellets; ++i) {
        SceneObject& pellet = gun.load(muzzle, randomFloat(-kPelletTimeSpread, kPelletTimeSpread));
        Tools::PosSwich::RotationAt(pellet, sweep);
        const Vec3 right = pellet.right();
        sweep += right * fan.horCountDis + kUp * randomFloat(-fan.verCountDis, fan.verCountDis);
        gun.launch(pellet, sweep - right * shift);
    }
}

// What pickups and bosses do to it

void ZiroruVirudPlayerCtrl::StartShelder() {
    // Refilled before the check, so a pickup during a shield prolongs it. A second routine would
    // count the same field down twice as fast.
    _shelderS_Time = shelderS_Time;
    if (std::exchange(isShelder, true)) return;
    SceneObject& shield = object().child("ShieldBlue");
    tween::stopAll(shield);  // The last one may still be shrinking.
    shield.setLocalScale(Vec3(0));
    tween::scale(shield, kShieldScale, 0.2f);
    shield.show();
    start(holdShield(shield));
}

Routine ZiroruVirudPlayerCtrl::holdShield(Ref<SceneObject> shield) {
    // A part of a second costs a whole wait: 2.5 is waited for at 2.5, 1.5 and 0.5, so for three
    // seconds.
    for (; _shelderS_Time > 0; --_shelderS_Time) co_await wait(1);
    isShelder = false;
    tween::scale(shield, 0.0f, 0.5f);
    co_await wait(0.2f);
    // If a new shield has started during the wait, isShelder is true again and the shield stays
    // visible.
    shield->setShown(isShelder);
}

void ZiroruVirudPlayerCtrl::SpeedUp() {
    speedDefcult = 2;
    if (std::exchange(timeSpeed, kSpeedUpSeconds) == 0) start(holdSpeed());
}

Routine ZiroruVirudPlayerCtrl::holdSpeed() {
    for (; timeSpeed > 0; --timeSpeed) co_await wait(1);
    speedDefcult = 1;
}

void ZiroruVirudPlayerCtrl::TowerHelp() {
    // ShaoPaoFire then lifts it from 2 below the player to 0.5 below.
    clone(*tower, object().position() + object().forward() * kSentryAhead - kUp * kSentryDepth).show();
}

void ZiroruVirudPlayerCtrl::BeBump(Vec3 away) {
    Vec3 push = flat(away) * BeBumpStreght;
    if (const auto wall = wallAhead(object().position(), away, kBumpWallReach)) {
        // Nothing stops a tween, so blow upon blow would drive a cornered player through the fence.
        const float room = std::max(wall->distance - kBumpWallGap, 0.0f);
        // With a full push of 8 and a wall at distance 1, the share is 0.8 and the room 0.6, so
        // the player moves 0.6. A wall within reach shortens even a push that would have ended
        // before it.
        push = normalized(push) * std::min(length(push) * kBumpShareNearWall, room);
    }
    tween::moveBy(object(), push, BeBumpMoveTime);
}

}  // namespace ZiroruVirudSpace
