#pragma once

#include "game/modes/sniper/skills/skill.h"

namespace GunsModeSpace {

/// The mass confusion, which dazes all zombies at once.
class AllConfused : public InitiativeSkill {
public:
    struct BaoLieJianStruck {
        float timeKeep = 0;            ///< Seconds of daze.
        bool isFusltJingYing = false;  ///< Elites are dazed too.
        float CD = 0;                  ///< Seconds.
        static void describe(Description<BaoLieJianStruck>& d);
    };

    List<BaoLieJianStruck> baoLieJianStruck;

    const BaoLieJianStruck& row() const { return baoLieJianStruck[Level]; }
    /// Returns its cool-down.
    float OnAllConfused();

    static void describe(Description<AllConfused>& d);
};

}  // namespace GunsModeSpace
