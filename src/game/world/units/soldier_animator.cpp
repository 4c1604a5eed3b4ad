/*
 * Translates a unit's status into animator parameters, and ends the unit when its animation
 * component is disabled. ChangeAnimator records the status and, for most values, sends one number
 * through the overload that matches its type; the overloads all reach the animator through one
 * cached reference. Disabling first takes the object off its spawners' lists and then removes it.
 */
#include "game/world/units/soldier_animator.h"

#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/world/units/spawner_base.h"

namespace Modularity {

void BaseAnimatorCtrl::describe(Description<BaseAnimatorCtrl>& d) {
    STATE(d, m_animtor, enemyStatusType);
}

Animator& BaseAnimatorCtrl::animator() {
    // A call that comes before onCreate still finds the animator.
    if (!m_animtor) m_animtor = object().get<Animator>();
    return *m_animtor;
}

void SoldierEnemyAnimCtrl::describe(Description<SoldierEnemyAnimCtrl>& d) {
    d.extends<BaseAnimatorCtrl>();
    SETTINGS(d, bornEnemyGroup, bornEnemyGroupT);
    OPERATIONS(d, DesThis);
}

void SoldierEnemyAnimCtrl::ChangeAnimator(EnemyStatusType status, int specalIndex) {
    enemyStatusType = status;
    using enum EnemyStatusType;
    switch (status) {
        case IDLE:
            return SetAnimtorParametar("MoveSpeed", 0.0f);
        case WALK:
            return SetAnimtorParametar("MoveSpeed", 1.0f);
        case RUN:
            return SetAnimtorParametar("MoveSpeed", 2.0f);
        // Both write the whole number AttackType and leave MoveSpeed as it was.
        case ATTACK:
        case DIE:
            return SetAnimtorParametar("AttackType", specalIndex);
        // These are only remembered in enemyStatusType; no parameter changes.
        case BEATTAK:
        case SPECIAL:
            return;
    }
}

void SoldierEnemyAnimCtrl::SetAnimtorParametar(std::string_view name, int value) {
    animator().setWhole(name, value);
}

void SoldierEnemyAnimCtrl::SetAnimtorParametar(std::string_view name, float value) {
    animator().setNumber(name, value);
}

void SoldierEnemyAnimCtrl::SetAnimtorParametar(std::string_view name, bool value) {
    animator().setFlag(name, value);
}

void SoldierEnemyAnimCtrl::SetAnimtorParametar(std::string_view trigger) {
    animator().trigger(trigger);
}

void SoldierEnemyAnimCtrl::DesThis() {
    object().remove();
}

void SoldierEnemyAnimCtrl::onDisable() {
    // A unit may have either spawner or none, so empty references are skipped.
    for (const Ref<GroupSpawner> group : {bornEnemyGroup, bornEnemyGroupT}) {
        if (group) group->enemyList.remove(object());
    }
    DesThis();
}

}  // namespace Modularity
