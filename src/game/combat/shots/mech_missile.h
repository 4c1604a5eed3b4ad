#pragma once

#include "game/combat/shots/homing.h"

/// The mech's missile, and the drones' shot: it hurts what it strikes. A hostile one hurts the player, whatever it
/// hits, and strikes the player without a burst.
class ISBullect : public HomingFlight {
public:
    int dimage = 0;
    int bulletIndex = 0;  ///< With 2 it leaves its child "Fx_怪死亡爆炸" where it strikes.

    static void describe(Description<ISBullect>& d);

private:
    void onFirstRun() override;
    void onContactBegin(const Contact& contact) override;
    void onTriggerEnter(Collider& other) override;
    /// False if it flies on, or has struck already.
    bool burstOn(const SceneObject& struck);
    /// Leaves its explosion there, if it has one.
    void burst(const SceneObject& struck);
    void RemoveThis();

    bool hasStruck_ = false;
};
