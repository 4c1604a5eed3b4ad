#pragma once

#include "game/prelude.h"

/// The base of a gun that turns its head to the oldest zombie in range, and fires volleys from two muzzles.
class ArenaTurret : public Component {
public:
    Ref<SceneObject> fireFit;   ///< The head.
    Ref<SceneObject> bullect1;  ///< A hidden bullet in each muzzle, which every shot is a clone of.
    Ref<SceneObject> bullect2;
    float fitWaitTime = 2;  ///< Seconds between volleys.
    float ATTACTKARE = 10;  ///< Half its range.
    int level = 0;
    List<Ref<SceneObject>> _EL;  ///< The zombies in range at the last step of a volley.

    // Never read in play.
    int attackFit = 0;
    bool startFire = false;

    /// Enables its sphere collider.
    void Init();

    static void describe(Description<ArenaTurret>& d);

protected:
    /// Aims `steps` times in quick succession. Each turn of the head ends in a pair of shots.
    Routine volley(int steps);

private:
    void findZombiesInRange();
    void turnAndFire(const SceneObject& target);
};
