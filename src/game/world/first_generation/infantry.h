#pragma once

#include "engine/content/description.h"
#include "game/prelude.h"

namespace engine {
class Agent;
class Animator;
}  // namespace engine

/// The legs, gun and stance of a first-generation soldier. It is no component, since the prototype is no Enemy.
/// The animator has the floats "Speed" (0 standing, 1 running) and "Attack" (0 none, 1 crouched, 2 standing).
class Infantry {
public:
    enum class EnemyFitType {
        蹲下,  ///< crouching
        站立,  ///< standing
    };

    Ref<SceneObject> moveGun;    ///< The gun as it is carried ...
    Ref<SceneObject> attackGun;  ///< ... and as it is fired.

    EnemyFitType enemyFitType = EnemyFitType::蹲下;  ///< Drawn at the first run.
    Ref<Agent> navMeshAgent;
    Ref<Animator> anima;

protected:
    template <class T>
    static void describeInfantry(Description<T>& d) {
        SETTINGS(d, moveGun, attackGun);
        STATE(d, enemyFitType, navMeshAgent, anima);
    }

    /// For the first run: finds the agent and the animator, and draws the stance.
    void takeStance(const SceneObject& soldier);
    bool crouches() const { return enemyFitType == EnemyFitType::蹲下; }
    void raiseGun() const;
    void showFiring() const;
    void runToHero() const;
    /// One tick with the gun raised: runs at the hero until within `reach`, and there slows to a stand.
    void closeIn(float reach) const;
};
