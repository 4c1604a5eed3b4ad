/*
 * Adds the props' component types, from buildings and coins to cars and random looks, to the given
 * registry in one call.
 */
#include "game/world/props/components.h"

#include "engine/content/registry.h"
#include "game/world/props/breakable_building.h"
#include "game/world/props/coins.h"
#include "game/world/props/destructible_car.h"
#include "game/world/props/random_looks.h"

void registerCityPropComponents(Registry& registry) {
    registry.add<BuildingCtrl, BuildingBroken, Prop_Money, Prop_PareticalMoney, CarCtrl, Modularity::ChangeSkin,
                 Modularity::ChangeMaterial>();
}
