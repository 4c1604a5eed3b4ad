#pragma once

#include "game/modes/sniper/skills/skill.h"

namespace GunsModeSpace {

/// The multi-headshot: while armed it marks zombies in the scope, and the next shot hits them all.
class DuoChongBaoTou : public InitiativeSkill {
public:
    struct DuoChongBaoTouStruck {
        int enemyCount = 0;  ///< The most that it marks.
        float CD = 0;        ///< Seconds.
        static void describe(Description<DuoChongBaoTouStruck>& d);
    };

    List<DuoChongBaoTouStruck> duoChongBaoTouStrucks;
    List<Ref<SceneObject>> _enemyListUI;  ///< The HUD's marks.

    const DuoChongBaoTouStruck& row() const { return duoChongBaoTouStrucks[Level]; }
    /// Starts or stops the marking.
    void OnDuoChongBaoTou(bool armed);
    void OnDuoChongShot();

    static void describe(Description<DuoChongBaoTou>& d);

private:
    void onFrame() override;
    void chooseTargets();
    void placeMarks();

    bool openDuoChongBaoTou = false;    ///< It is armed.
    List<Ref<SceneObject>> _enemyList;  ///< The marked zombies.
};

}  // namespace GunsModeSpace
