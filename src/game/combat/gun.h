#pragma once

#include "game/prelude.h"

namespace engine {
class Animator;
class Body;
class Label;
}  // namespace engine

class CameraShake;

/// A gun on its mount: single shots, rapid fire while the trigger is held, or a fan of rockets.
class projectileActor : public Component {
public:
    /// One kind of ammunition.
    struct projectile {
        Ref<Body> bombPrefab;  ///< The bullet's template.
        Ref<SceneObject> muzzleflare;
        float min = 0;  ///< The range of the launch force.
        float max = 0;
        bool rapidFire = false;
        float rapidFireCooldown = 0;  ///< Seconds between rapid shots.
        bool shotgunBehavior = false;
        int shotgunPellets = 0;
        Ref<SceneObject> shellPrefab;
        bool hasShells = false;
        // Never read in play.
        std::string name;
        static void describe(Description<projectile>& d);
    };

    Ref<SceneObject> spawnLocator;  ///< Bullets start here, along its forward axis.
    Ref<SceneObject> spawnLocatorMuzzleFlare;
    Ref<SceneObject> shellLocator;
    Ref<Animator> recoilAnimator;
    List<Ref<SceneObject>> shotgunLocator;  ///< One for each pellet.
    List<projectile> bombList;
    int bombType = 0;          ///< The entry of `bombList` in use.
    float rapidFireDelay = 0;  ///< Seconds added to the ammunition's own pause.
    bool isPlayer = false;     ///< Without it the bullets hurt the player.
    int fitPower = 0;          ///< A bullet's damage is one more.

    bool firing = false;    ///< The trigger is held.
    float firingTimer = 0;  ///< Seconds since the last rapid shot.

    // The rocket fan.
    int FeiDanCount = 10;
    bool CameraShake = true;
    Ref<::CameraShake> CameraShakeCaller;
    bool Torque = false;  ///< Each rocket gets a spin from this range.
    float Tor_min = 0;
    float Tor_max = 0;

    // Never read in play.
    std::string FauxName;
    Ref<Label> UiText;
    bool UImaster = true;
    bool swarmMissileLauncher = false;
    int projectileSimFire = 1;
    bool MinorRotate = false;
    bool MajorRotate = false;

    void Fire();
    /// Fires at once, and holds the trigger.
    void FireStart();
    void FireEnd();
    void SetFitType(int value) { bombType = value; }
    /// Throws up a fan of rockets that then dive at the target, and calls `actionCo` as they do.
    void FireFeiDanStart(Ref<SceneObject> target, std::function<void()> actionCo);
    void FireFeiDanStart(const Vec3& target, std::function<void()> actionCo);

    /// Turns the gun to the aim point of a target that has a target tag. False, and no turn, for any other.
    bool aimAtTagged(Ref<SceneObject> target);

    static void describe(Description<projectileActor>& d);

private:
    using Wobble = std::array<Vec3, 6>;

    void onFirstRun() override;
    void onFrame() override;

    const projectile& ammunition() const { return bombList[bombType]; }
    void showShot(const Quat& flashRotation);
    Body& loadBullet(const SceneObject& locator);
    void firePellets();
    void Switch(int value);
    void RandomizeRotation();
    void Major_RandomizeRotation();
    void wobble(const Wobble& steps);

    Routine FeiDan(Ref<SceneObject> target, std::function<void()> actionCo, Vec3 point);
    Vec3 fanForce(int rocket) const;
    Routine FireTurnDire(Ref<Body> rocket, Ref<SceneObject> target, Vec3 point);

    int seq = 0;  ///< The next step of a wobble.
};
