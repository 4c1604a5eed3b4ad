/*
 * Registers the survival arena's components in one call: actors, callbacks, pay-in spots and
 * coins, pickups and the gate, and panels.
 */
#include "game/modes/arena/survival/components.h"

#include "engine/content/registry.h"
#include "game/modes/arena/survival/flying_coins.h"
#include "game/modes/arena/survival/gate.h"
#include "game/modes/arena/survival/panels.h"
#include "game/modes/arena/survival/pay_spot.h"
#include "game/modes/arena/survival/pickups.h"
#include "game/modes/arena/survival/player.h"
#include "game/modes/arena/survival/tower.h"
#include "game/modes/arena/survival/tuning_panel.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "game/modes/arena/survival/zombie.h"
#include "game/modes/arena/survival/zombie_callbacks.h"

// The list mixes names from SurvivalSpace with global ones such as PropRotate, so a class name
// that existed in both would be ambiguous here.
void registerSurvivalComponents(Registry& registry) {
    using namespace SurvivalSpace;
    registry.add<SurLvCtrl, SiegePlayerMove, MorvixProjectileScript, EnemyCtrl, ShaoPaoFire>();
    registry.add<JingYingCallBack, GrowalCallBack, FarEnemyCtrl>();
    registry.add<PayBuyTowerLvUp, PayBuyIsLandUI, IsLand, AreaDoorCtrl, FeiDao_UI, FeiDao_UI2>();
    registry.add<PropRotate, GetBloodGift, WoddleDoorCtrl>();
    registry.add<MainPanel, TaskPanel, TowerLevelUpUI, RockGetPanel, PlayEndPanl>();
}
