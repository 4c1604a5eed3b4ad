/*
 * Makes the sniper mode's component types known to the registry in one call. The types come from
 * headers all over the mode, which is why so many are included here. The function keeps no state
 * of its own and leaves everything to the registry that it is given.
 */
#include "game/modes/sniper/components.h"

#include "engine/content/registry.h"
#include "game/modes/sniper/barrel.h"
#include "game/modes/sniper/hud/end_panels.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/hud/shop.h"
#include "game/modes/sniper/level_controller.h"
#include "game/modes/sniper/protected_character.h"
#include "game/modes/sniper/rifle/aim_surface.h"
#include "game/modes/sniper/rifle/bullet.h"
#include "game/modes/sniper/rifle/rifle.h"
#include "game/modes/sniper/rifle/scope_sway.h"
#include "game/modes/sniper/skills/explosive_shell.h"
#include "game/modes/sniper/skills/lure.h"
#include "game/modes/sniper/skills/mass_confusion.h"
#include "game/modes/sniper/skills/multi_headshot.h"
#include "game/modes/sniper/skills/passives.h"
#include "game/modes/sniper/zombies/parts.h"
#include "game/modes/sniper/zombies/zombie.h"

void registerSniperComponents(Registry& registry) {
    using namespace GunsModeSpace;
    // The lists are grouped by role: level and props, zombies, rifle and bullets, skills, then the
    // HUD's panels. A new component needs both its header above and its name in one of them.
    registry.add<GunLvCtrl, JaneCtr, OilCtrl>();
    registry.add<EnemyCtrl, HeadBeAtk, BoosCallBack, CrowCallBack, JingYingCallBack, FarEnemyCtrl>();
    registry.add<PlayerCtrl, CameraRotate, CameraCtrl, MorvixProjectileScript, ChuanJiaDanDamage>();
    registry.add<BaoLieJian, BaoLieDanDamage, DuoChongBaoTou, YinUpiQi, YinYouQiBullect, AllConfused>();
    registry.add<ChuanJiaDamSkill, CoolingAcceleratedSkill, Shivers>();
    registry.add<MainUI, JieSuanPanel, DefcultPanel, ShopPanel>();
}
