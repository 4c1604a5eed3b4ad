#pragma once

#include "game/core/kinds.h"
#include "game/prelude.h"

namespace engine {
class Agent;
class Animator;
class Body;
}  // namespace engine

/// Switches a figure between its animation and going limp.
class BaseEnemy : public Component {
public:
    Ref<Animator> e_Anim;
    List<Ref<Body>> RagdollRigidbodys;  ///< The limbs. Both lists are empty until collectLimbs is asked for.
    List<Ref<Collider>> RagdollColliders;

    // Never read in play.
    int bloodDefault = 0;
    float moveSpeedDefault = 0;
    Ref<Agent> e_navMesh;

    /// Both take effect at the end of the frame, and both leave the figure's own collider off.
    void EnableRagdoll() { start(setAnimated(false)); }
    void DisableRagdoll();

    static void describe(Description<BaseEnemy>& d);

private:
    void onCreate() override;
    Routine setAnimated(bool animated);
    void collectLimbs();
};

/// Marks a first-generation prop. A tank's muzzle that is being thrown strikes the units and vehicles that it enters.
class ArticlesTag : public Component {
public:
    ArticlesType articlesType = ArticlesType::电线杆;
    bool isFit = false;  ///< It is being used as a weapon.

    // Never read in play.
    bool bePick = false;
    int mass = 30;
    int idamage = 30;

    /// Settles a muzzle into the hand that holds it.
    void InitTagsPos();

    static void describe(Description<ArticlesTag>& d);

private:
    void onTriggerEnter(Collider& other) override;
};
