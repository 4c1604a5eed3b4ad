/*
 * Sends a daze to every zombie on the level's list, passing over elites unless the row includes
 * them. The caller checks Lock, and applies the fast cool-down to the seconds returned.
 */
#include "game/modes/sniper/skills/mass_confusion.h"

#include "game/core/audio_manager.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/zombies/zombie.h"

namespace GunsModeSpace {

void AllConfused::BaoLieJianStruck::describe(Description<BaoLieJianStruck>& d) {
    SETTINGS(d, timeKeep, isFusltJingYing, CD);
}

void AllConfused::describe(Description<AllConfused>& d) {
    d.extends<InitiativeSkill>();
    SETTINGS(d, baoLieJianStruck);
    d.expects(kRowForEveryLevel, [](const AllConfused& s) { return s.coversEveryLevel(s.baoLieJianStruck); });
}

float AllConfused::OnAllConfused() {
    for (const Ref<SceneObject> zombie : GunLvCtrl::Instance()._enemyList) {
        const bool resists = zombie->get<EnemyCtrl>().enemyType == EnemyType::JINGYING && !row().isFusltJingYing;
        if (!resists) zombie->send("DaiZhi", row().timeKeep);
    }
    // Reached even if no zombie was dazed, so a use on an empty level still costs the full
    // cool-down.
    AudioManager::Instance().AudioPlayerEffect(SoundType::子弹时间);
    return row().CD;
}

}  // namespace GunsModeSpace
