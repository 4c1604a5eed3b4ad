#pragma once

#include <string_view>

#include "game/prelude.h"

namespace engine {
class Animator;
}
class GroupSpawner;

namespace Modularity {

enum class EnemyStatusType { IDLE, WALK, RUN, ATTACK, DIE, BEATTAK, SPECIAL };

/// Turns what a unit is doing into its animator's parameters.
class BaseAnimatorCtrl : public Component {
public:
    Ref<Animator> m_animtor;
    EnemyStatusType enemyStatusType = EnemyStatusType::IDLE;  ///< The last one asked for.

    virtual void ChangeAnimator(EnemyStatusType status, int specalIndex) = 0;

    static void describe(Description<BaseAnimatorCtrl>& d);

protected:
    void onCreate() override { animator(); }
    Animator& animator();
};

/// Animates a soldier or a pedestrian, and takes it off its group's list when it goes.
class SoldierEnemyAnimCtrl : public BaseAnimatorCtrl {
public:
    Ref<GroupSpawner> bornEnemyGroup;   ///< Its squad.
    Ref<GroupSpawner> bornEnemyGroupT;  ///< Its street's pedestrian spawner.

    /// `specalIndex` is the kind of attack, or 0 for none.
    void ChangeAnimator(EnemyStatusType status, int specalIndex) override;
    void SetAnimtorParametar(std::string_view name, int value);
    void SetAnimtorParametar(std::string_view name, float value);
    void SetAnimtorParametar(std::string_view name, bool value);
    void SetAnimtorParametar(std::string_view trigger);
    void BornInit(Ref<GroupSpawner> squad) { bornEnemyGroup = squad; }
    void DesThis();

    static void describe(Description<SoldierEnemyAnimCtrl>& d);

private:
    void onDisable() override;
};

}  // namespace Modularity
