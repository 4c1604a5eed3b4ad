/*
 * Adds the traffic's component types, from the driving buttons and cars to the two spawners, to
 * the given registry in one call.
 */
#include "game/world/traffic/components.h"

#include "engine/content/registry.h"
#include "game/world/traffic/drive_buttons.h"
#include "game/world/traffic/player_car.h"
#include "game/world/traffic/traffic_car.h"
#include "game/world/traffic/traffic_spawners.h"

void registerTrafficComponents(Registry& registry) {
    registry.add<PhoneCtrl, PlayerCar, OilCtrl, TrafficCar, TrafficSystem_2, TrafficSystem_3>();
}
