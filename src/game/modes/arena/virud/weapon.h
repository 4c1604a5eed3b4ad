#pragma once

#include "game/prelude.h"

/// A weapon's pattern: a shotgun fires a fan of pellets, the others one bullet.
enum class GunTypes { NULL_, Handguns, Shotgun };

/// One weapon, as a row in the table of the player or of a barrage.
struct AtkBullectCtrl {
    /// A volley is `horCount` times `verCount` pellets.
    struct ShotGunConfig {
        int horCount = 0;
        float horCountDis = 0;  ///< Sideways from one pellet's aim to the next, ten units ahead.
        int verCount = 0;
        float verCountDis = 0;  ///< At most this far up or down from the one before.
        static void describe(Description<ShotGunConfig>& d);
    };

    std::string bullectInfo;   ///< A name, for whoever reads the table.
    Ref<SceneObject> bullect;  ///< A template with a MorvixProjectileScript, a body and a collider.
    int atkDamage = 0;
    int atkDis = 0;          ///< Its range.
    float atkFrequency = 0;  ///< The pause between volleys is 3.001 seconds less this.
    float bullectSpeed = 0;  ///< See `launchShot`.
    float flyTime = 0;       ///< Seconds until a bullet ends by itself.
    Vec3 offset{0};          ///< The aim strays by up to this much to either side, axis by axis.
    bool isPenetrates = false;
    bool isAoe = false;
    GunTypes gunTypes = GunTypes::NULL_;
    ShotGunConfig shotGunConfig;
    float atkBullectscale = 1;  ///< Of the bullet's look, ...
    float atkDamagescale = 1;   ///< ... of its impact ...
    float atkFlamescale = 1;    ///< ... and of the flash.

    /// A random miss, within `offset`.
    Vec3 scatter() const;
    /// A bullet at the muzzle, for `launch`. It flies for `extraTime` longer than usual.
    SceneObject& load(Vec3 muzzle, float extraTime = 0) const;
    /// Sends it toward the point. A penetrating one stays level, and is no longer solid.
    void launch(SceneObject& bullet, Vec3 aimPoint) const;

    static void describe(Description<AtkBullectCtrl>& d);
};

/// An effect that the player can show.
struct AtkSkillCtrl {
    std::string bullectInfo;  ///< A name, for whoever reads the table.
    Ref<SceneObject> go;

    static void describe(Description<AtkSkillCtrl>& d);
};
