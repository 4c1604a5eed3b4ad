#pragma once

#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/zombies/zombie.h"

namespace GunsModeSpace {

/// A kind of zombie that is counted by itself, in a row of the HUD that shows while any of them lives.
struct SpecialKind {
    bool EnemyCtrl::*flag;
    int GunLvCtrl::*count;
    std::string_view rowName;

    SceneObject& hudRow() const { return findNamed("EnemyCountListc")->child(rowName); }
    void countIn() const;
    void countOut() const;
};

/// A zombie is of the first kind whose flag it has.
inline constexpr SpecialKind kSpecialKinds[] = {
    {&EnemyCtrl::isCrow, &GunLvCtrl::papaCount, "PAPA"},
    {&EnemyCtrl::isJianJiao, &GunLvCtrl::nahanCount, "JianJiao"},
    {&EnemyCtrl::isFarAtkEnemy, &GunLvCtrl::nvWuCount, "NvWu"},
    {&EnemyCtrl::isTanKe, &GunLvCtrl::tanKeCount, "TanKe"},
    {&EnemyCtrl::isBoom, &GunLvCtrl::boomCount, "Boom"},
};

/// Null for a normal zombie or a boss.
const SpecialKind* specialKindOf(const EnemyCtrl& zombie);

}  // namespace GunsModeSpace
