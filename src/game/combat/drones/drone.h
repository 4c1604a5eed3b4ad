#pragma once

#include "engine/scene/scene.h"
#include "game/prelude.h"

class SkillKit;

/// A place beside the hero that one drone keeps to.
struct DroneSlot {
    Ref<SceneObject> liaoJiTran;
    bool isInit = false;  ///< Taken.

    static void describe(Description<DroneSlot>& d);
};

/// Null when all are taken.
DroneSlot* firstFreeSlot(List<DroneSlot>& slots);

/// What both generations of the wingman drone share: its slot, its shots, and the hits that it takes for the hero.
/// Its template has the children "Player_2017FeiDan" (the muzzle) and "Explosion", an animator, a box and a body.
class WingmanDrone : public Component {
public:
    List<Ref<SceneObject>> Prefabs;    ///< Shot templates ...
    int Prefab = 0;                    ///< ... and the one that it fires, wrapping round a shorter list.
    Ref<SceneObject> transClose;       ///< Its slot.
    Ref<SkillKit> companionPlaneCtrl;  ///< The keeper of its slot table, if a skill component made it.
    float floowTime = 0.1f;            ///< The share of the way to its slot that it covers in a frame.
    int blood = 30;
    Ref<SceneObject> gameShow;  ///< Removed at its death.

    Ref<SceneObject> targetGameObject;
    Ref<SceneObject> firePoint;
    bool isFire = false;
    float fireTime = kShotInterval;  ///< Seconds to the next shot.

    // Never read in play.
    float floowDis = 1;
    Vec3 oldPos{0};

    virtual void StartFire();
    virtual void EndFire();
    void BeAttack(int damage);
    /// Frees its slot and leaves the wingmen's list, and removes it a second later.
    void Hide();
    /// For launchDrone: sets it free and lists it as a wingman.
    void enlist(SceneObject& slot, const List<Ref<SceneObject>>& shots);

    static void describe(Description<WingmanDrone>& d);

protected:
    static constexpr float kShotInterval = 0.5f;
    static constexpr float kAttackDistance = 5;

    /// The first run: it appears at the hero.
    void setUp(const SceneObject& hero);
    /// Turns to the point, sounds, and fires at it.
    void shootAt(const Vec3& point);
    /// Where it looks without a target.
    static Vec3 idleAimPoint();
    void approach(const Vec3& point, float step);
    void driftToSlot();

    Vec3 offasPos{0};  ///< Its own offset from a target.

private:
    void die();

    Vec3 offSet{0};
    bool moveAround = false;  ///< It is a wreck.
};

/// Makes a drone of kind D from the template, for a slot that the caller has taken.
template <class D>
D& launchDrone(const SceneObject& model, Ref<SceneObject> parent, SceneObject& slot,
               const List<Ref<SceneObject>>& shots) {
    D& drone = clone(model, parent).add<D>();
    drone.enlist(slot, shots);
    return drone;
}
