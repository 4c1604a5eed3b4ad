/*
 * Registers the tables of the passive skills with their checks; the skills run no code of their
 * own in play. Their readers test Lock before they use row().
 */
#include "game/modes/sniper/skills/passives.h"

#include "engine/scene/scene.h"

namespace GunsModeSpace {

void ChuanJiaDamSkill::ChuanJiaDanStruck::describe(Description<ChuanJiaDanStruck>& d) {
    SETTINGS(d, chuanJiaDanType, chuanTouCount);
}

void ChuanJiaDamSkill::describe(Description<ChuanJiaDamSkill>& d) {
    // Names MainBodySkill, as PassivitySkill between them adds no fields.
    d.extends<MainBodySkill>();
    SETTINGS(d, chuanJiaDanStrucks);
    d.expects(kRowForEveryLevel, [](const ChuanJiaDamSkill& s) { return s.coversEveryLevel(s.chuanJiaDanStrucks); });
}

void CoolingAcceleratedSkill::LengQueLess::describe(Description<LengQueLess>& d) {
    SETTINGS(d, iceLess);
}

void CoolingAcceleratedSkill::describe(Description<CoolingAcceleratedSkill>& d) {
    d.extends<MainBodySkill>();
    SETTINGS(d, lengQueLesses);
    d.expects(kRowForEveryLevel, [](const CoolingAcceleratedSkill& s) { return s.coversEveryLevel(s.lengQueLesses); });
}

void Shivers::ChanDouLess::describe(Description<ChanDouLess>& d) {
    // A share taken away, unlike iceLess, which is a factor: 0.2 here leaves 80% of the sway,
    // while an iceLess of 0.2 leaves 20% of the cool-down.
    SETTINGS(d, shiversLess);
}

void Shivers::describe(Description<Shivers>& d) {
    d.extends<MainBodySkill>();
    SETTINGS(d, chanDouLesses);
    d.expects(kRowForEveryLevel, [](const Shivers& s) { return s.coversEveryLevel(s.chanDouLesses); });
}

}  // namespace GunsModeSpace
