/*
 * Adds the ad service and the link banner to the given registry.
 */
#include "game/services/components.h"

#include "engine/content/registry.h"
#include "game/services/ads_front.h"
#include "game/services/link_banner.h"

void registerServiceComponents(Registry& registry) {
    registry.add<Vexlo_ADS_GOOGLE, GifUrl>();
}
