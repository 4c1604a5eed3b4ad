/*
 * Holds what the skills share: their settings, the purchase step and the placing of devices.
 */
#include "game/modes/sniper/skills/skill.h"

#include "game/modes/sniper/level_controller.h"

namespace GunsModeSpace {

void MainBodySkill::describe(Description<MainBodySkill>& d) {
    SETTINGS(d, Lock, Level, Damage, skillType);
}

void MainBodySkill::upgrade() {
    // The first purchase only unlocks, so three purchases end at Level 2 and use rows 0 to 2.
    if (!std::exchange(Lock, false)) ++Level;
}

void InitiativeSkill::describe(Description<InitiativeSkill>& d) {
    d.extends<MainBodySkill>();
    SETTINGS(d, CD);
}

SceneObject& InitiativeSkill::dropAtAimPoint(const SceneObject& device) {
    constexpr float kClearance = 0.2f;
    SceneObject& copy = clone(device, GunLvCtrl::Instance().posLen + kUp * kClearance, device.rotation());
    copy.show();
    return copy;
}

}  // namespace GunsModeSpace
