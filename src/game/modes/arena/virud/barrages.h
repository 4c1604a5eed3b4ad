#pragma once

#include "game/modes/arena/virud/weapon.h"

namespace ZiroruVirudSpace {

/// The base of a barrage round the player, which goes off each time that its object is shown.
class AtkSkill : public Component {
public:
    List<AtkBullectCtrl> atkCtrl;  ///< Left empty, it takes the table of the player, who is its parent.
    int bullectType = 0;           ///< The row that it fires.

    virtual void SkillToDo() {}

    static void describe(Description<AtkSkill>& d);

protected:
    void fireAtYaw(int degrees);

private:
    void onEnable() override;
};

/// One ring of bullets.
class AtkSkill_DanMu_01 : public AtkSkill {
public:
    int count = 0;

    void SkillToDo() override;

    static void describe(Description<AtkSkill_DanMu_01>& d);
};

/// Two spirals of bullets that turn against each other.
class AtkSkill_DanMu_02 : public AtkSkill {
public:
    int count = 0;  ///< Bullets in each turn of a spiral.

    void SkillToDo() override;

    static void describe(Description<AtkSkill_DanMu_02>& d);

private:
    Routine NewSkillShunShiZhen() { return spiral(0, 1); }
    Routine NewSkillNiShiZhen() { return spiral(count, -1); }
    Routine spiral(int firstStep, int direction);
};

}  // namespace ZiroruVirudSpace
