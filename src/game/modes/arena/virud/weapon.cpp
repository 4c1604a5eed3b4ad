/*
 * Turns a weapon's row into bullets in flight. load() clones the template and hands it the row's
 * damage, scales and flight time, and launch() turns it and sends it off. They are separate so
 * that a caller can turn a loaded pellet and work out its aim before it leaves.
 */
#include "game/modes/arena/virud/weapon.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/modes/arena/virud/bullet.h"
#include "game/util/facing.h"

void AtkBullectCtrl::ShotGunConfig::describe(Description<ShotGunConfig>& d) {
    SETTINGS(d, horCount, horCountDis, verCount, verCountDis);
}

void AtkBullectCtrl::describe(Description<AtkBullectCtrl>& d) {
    SETTINGS(d, bullectInfo, bullect, atkDamage, atkDis, atkFrequency, bullectSpeed, flyTime, offset, isPenetrates,
             isAoe, gunTypes, shotGunConfig, atkBullectscale, atkDamagescale, atkFlamescale);
}

void AtkSkillCtrl::describe(Description<AtkSkillCtrl>& d) {
    SETTINGS(d, bullectInfo, go);
}

Vec3 AtkBullectCtrl::scatter() const {
    // Each axis is drawn by itself, so the points fill a box: an offset of 0.5 gives -0.5 to 0.5
    // on that axis.
    return {randomFloat(-offset.x, offset.x), randomFloat(-offset.y, offset.y), randomFloat(-offset.z, offset.z)};
}

SceneObject& AtkBullectCtrl::load(Vec3 muzzle, float extraTime) const {
    SceneObject& bullet = clone(*bullect, muzzle);
    bullet.get<MorvixProjectileScript>().InitBullect(atkBullectscale, atkDamagescale, atkFlamescale, atkDamage,
                                                     isPenetrates, flyTime + extraTime, isAoe);
    return bullet;
}

void AtkBullectCtrl::launch(SceneObject& bullet, Vec3 aimPoint) const {
    if (isPenetrates) {
        Tools::PosSwich::RotationAt(bullet, aimPoint);
        bullet.get<Collider>().setTrigger(true);
    } else {
        bullet.face(aimPoint);
    }
    // The shot is given a speed but no direction, so the bullet must be turned before this.
    launchShot(bullet, bullectSpeed);
}
