/*
 * Holds two separate components: one switches a figure between animation and limpness, the other
 * lets a tank's muzzle strike what enters its trigger. Both switches of the first end in
 * setAnimated, which acts at the end of the frame; DisableRagdoll also works through the limb
 * lists, which collectLimbs has to fill beforehand. The second does nothing for props other than a
 * muzzle.
 */
#include "game/world/first_generation/loose_parts.h"

#include "engine/animation/animator.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "game/combat/damage.h"

namespace {

constexpr Vec3 kHeldMuzzlePosition{4.109298f, 17.20366f, 2.767231f};
constexpr Vec3 kHeldMuzzleAngles{69.474f, 216.766f, -103.042f};
constexpr int kVehicleDamage = 150;
/// A flag and an amount. Units take a single number, so none is hurt by it.
constexpr Vec2 kBlowToUnit{0, 1};

}  // namespace

void BaseEnemy::describe(Description<BaseEnemy>& d) {
    SETTINGS(d, bloodDefault, moveSpeedDefault);
    STATE(d, e_navMesh, e_Anim, RagdollRigidbodys, RagdollColliders);
    OPERATIONS(d, EnableRagdoll, DisableRagdoll, collectLimbs);
}

void BaseEnemy::onCreate() {
    e_navMesh = object().find<Agent>();
    e_Anim = object().find<Animator>();
}

void BaseEnemy::DisableRagdoll() {
    // Kinematic bodies ignore forces, which leaves the limbs to the animation, and trigger
    // colliders no longer push against anything.
    for (const Ref<Body>& limb : RagdollRigidbodys) limb->kinematic = true;
    for (const Ref<Collider>& limb : RagdollColliders) limb->setTrigger(true);
    // On only for the rest of this frame, since setAnimated switches it off again.
    object().get<Collider>().setEnabled(true);
    start(setAnimated(true));
}

Routine BaseEnemy::setAnimated(bool animated) {
    co_await endOfFrame();
    e_Anim->setEnabled(animated);
    object().get<Collider>().setEnabled(false);
}

void BaseEnemy::collectLimbs() {
    for (const Ref<Body> limb : object().findAllBelow<Body>()) {
        // The figure's own body is no limb and must stay out of the lists.
        if (&limb->object() == &object()) continue;
        RagdollRigidbodys.push_back(limb);
        // Pushed together with the body, so equal indexes in the two lists mean the same limb.
        // Each limb body needs a collider beside it.
        RagdollColliders.push_back(limb->object().get<Collider>());
        RagdollColliders.back()->setEnabled(false);
    }
}

void ArticlesTag::describe(Description<ArticlesTag>& d) {
    SETTINGS(d, articlesType, isFit, bePick, mass, idamage);
    OPERATIONS(d, InitTagsPos);
}

void ArticlesTag::InitTagsPos() {
    if (articlesType != ArticlesType::坦克炮口) return;
    // Position and angles are local, so the muzzle must already be a child of the hand when this
    // is called.
    object().setLocalPosition(kHeldMuzzlePosition);
    object().setLocalAngles(kHeldMuzzleAngles);
}

void ArticlesTag::onTriggerEnter(Collider& other) {
    // A muzzle that is merely lying about or being carried, with isFit false, strikes nothing.
    if (articlesType != ArticlesType::坦克炮口 || !isFit) return;
    SceneObject& struck = other.object();
    if (struck.hasTag("Enemy")) struck.send("BeAttack", kBlowToUnit);
    if (struck.hasTag("Vehicle")) hurt(struck, kVehicleDamage);
}
