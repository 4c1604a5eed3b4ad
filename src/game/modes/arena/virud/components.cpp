/*
 * Enters the arena's component types in the engine's registry, through one call that adds them in
 * five groups. The types come partly from the arena's namespace and partly from the global one, as
 * the player's missile and bullet do.
 */
#include "game/modes/arena/virud/components.h"

#include "engine/content/registry.h"
#include "game/modes/arena/virud/barrages.h"
#include "game/modes/arena/virud/brief_panel.h"
#include "game/modes/arena/virud/bullet.h"
#include "game/modes/arena/virud/follow_camera.h"
#include "game/modes/arena/virud/guided_missile.h"
#include "game/modes/arena/virud/hud.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/pickups.h"
#include "game/modes/arena/virud/player.h"
#include "game/modes/arena/virud/reward_panel.h"
#include "game/modes/arena/virud/sentry.h"
#include "game/modes/arena/virud/zombie.h"
#include "game/modes/arena/virud/zombie_attacks.h"

// The using-directive reaches only to the end of this function, so the two sets of names are mixed
// nowhere else in the file.
void registerVirudComponents(Registry& registry) {
    using namespace ZiroruVirudSpace;
    registry.add<ZiroruVirudLvCtrl, ZiroruVirudPlayerCtrl, BE_CameraFloow>();
    registry.add<MorvixProjectileScript, PlayerMissile, AtkSkill_DanMu_01, AtkSkill_DanMu_02, ShaoPaoFire>();
    registry.add<EnemyCtrl, BoosCallBack, ZiroruVirudSpace::JingYingCallBack, ZiroruVirudSpace::DieBoom>();
    registry.add<GetBase, WeaponBase, PropBlood, PropBullectTime, PropGunsBlazing_1, PropGunsBlazing_2, PropShelder,
                 PropSkill1, PropSkill2, PropSpeed, SuperWeapons>();
    registry.add<MainPanel, StartPanel, RewardPanel>();
}
