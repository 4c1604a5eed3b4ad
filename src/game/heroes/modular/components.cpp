/*
 * Enters the modular heroes' component types in the given registry: the mover, the two heroes'
 * event controllers and the grab trigger first, then the AnimCtrl types and BaseEventCtrl.
 */
#include "game/heroes/modular/components.h"

#include "engine/content/registry.h"
#include "game/heroes/modular/animator_adapters.h"
#include "game/heroes/modular/brute.h"
#include "game/heroes/modular/flyer.h"
#include "game/heroes/modular/grab_reach.h"
#include "game/heroes/modular/mover.h"

void registerModularHeroComponents(Registry& registry) {
    using namespace Modularity;
    registry.add<PlayerMoveCtrl, HulkEventCtrl, HoldGameObject, ZAVAEventCtrl>();
    registry.add<BaseAnimCtrl, HulkAnimCtrl, ZAVAAnimCtrl, SprieAnimCtrl, BaseEventCtrl>();
}
