#pragma once

// The passive skills are only tables: the rifle and the scope's sway read them.

#include "game/modes/sniper/skills/skill.h"

namespace GunsModeSpace {

/// Armour piercing: bullets pass through more.
class ChuanJiaDamSkill : public PassivitySkill {
public:
    enum class ChuanJiaDanType {
        Null,    ///< Hits do not count, so nothing stops it.
        穿僵尸,  ///< Through zombies.
        穿墙,    ///< Through walls too.
    };

    struct ChuanJiaDanStruck {
        ChuanJiaDanType chuanJiaDanType = ChuanJiaDanType::Null;
        int chuanTouCount = 0;  ///< A bullet hurts one more than this.
        static void describe(Description<ChuanJiaDanStruck>& d);
    };

    List<ChuanJiaDanStruck> chuanJiaDanStrucks;

    const ChuanJiaDanStruck& row() const { return chuanJiaDanStrucks[Level]; }
    static void describe(Description<ChuanJiaDamSkill>& d);
};

/// Fast cool-down: skills come back sooner.
class CoolingAcceleratedSkill : public PassivitySkill {
public:
    struct LengQueLess {
        float iceLess = 1;  ///< Times every skill's cool-down.
        static void describe(Description<LengQueLess>& d);
    };

    List<LengQueLess> lengQueLesses;

    const LengQueLess& row() const { return lengQueLesses[Level]; }
    static void describe(Description<CoolingAcceleratedSkill>& d);
};

/// Steady aim: the scope sways less, and holding the breath steadies it further.
class Shivers : public PassivitySkill {
public:
    struct ChanDouLess {
        float shiversLess = 0;  ///< The share of the sway that is gone.
        static void describe(Description<ChanDouLess>& d);
    };

    List<ChanDouLess> chanDouLesses;

    const ChanDouLess& row() const { return chanDouLesses[Level]; }
    static void describe(Description<Shivers>& d);
};

}  // namespace GunsModeSpace
