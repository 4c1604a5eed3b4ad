#pragma once

#include "game/prelude.h"

namespace Modularity {

class BornEnemySystem;

/// Something in the city that has health, and that pays experience and wanted value when it dies.
class BaseEnemy : public Component {
public:
    int HP = 10;
    Ref<SceneObject> hpCube;  ///< Its health bar.
    int cirValue = 1;         ///< Wanted value for its death.
    int expValue = 1;         ///< Experience for its death.

    virtual void BeAttack(int idamager);
    /// Stops where it is, pays, and is removed a while later.
    virtual void Die();

    static void describe(Description<BaseEnemy>& d);

protected:
    static constexpr float kWreckSeconds = 5;  ///< How long the dead stay.

    void reportDeath() const;
};

/// What soldiers, jeeps, tanks and helicopters share: a health bar that shows for a while after each hit, and a place
/// in their spawner's lists. A unit that is deactivated leaves the scene for good.
class ArmedUnit : public BaseEnemy {
public:
    int defaultHp = 0;             ///< Full health: `HP` as it was at the start.
    float bloodhideTime = 10;      ///< Seconds without a hit after which the bar goes.
    float bloodInvokeTime = 0.2f;  ///< Seconds in which it grows in.
    float bloodLoseTime = 0.2f;    ///< Seconds in which it shrinks out.
    Ref<BornEnemySystem> bornEnemySystem;

    void SetInfo(Ref<BornEnemySystem> spawner) { bornEnemySystem = spawner; }
    void BloodShow();
    /// Its bar goes with it: an empty one would hang over the body, and over the view when the camera passes it.
    void Die() override;

    static void describe(Description<ArmedUnit>& d);

protected:
    void onCreate() override;
    /// Lowers `HP` and its copy in the target tag. False, and nothing changes, for a unit that is already dead.
    bool takeDamage(int damage);
    virtual void leaveSpawners();

private:
    void onDisable() override;
    void onDestroy() override { leaveSpawners(); }
    Routine HideHP();

    Vec3 bloodScale{0};          ///< The bar's scale when it shows.
    bool bloodDoMoving = false;  ///< The bar is shrinking out.
    Task barCountdown_;
};

}  // namespace Modularity
