/*
 * Keeps each enabled atmosphere in a shared roster and picks from it the one whose light, sky and
 * fog apply.
 */
#include "engine/render/atmosphere.h"

#include "engine/scene/roster.h"
#include "engine/scene/scene.h"

namespace engine {

void Atmosphere::onEnable() {
    roster<Atmosphere>().join(*this);
}

void Atmosphere::onDisable() {
    roster<Atmosphere>().leave(*this);
}

void Atmosphere::describe(Description<Atmosphere>& d) {
    SETTINGS(d, sunAngles, sunlight, skyLight, groundLight, zenith, horizon, clouds, fogStart, fogEnd, shadowRange);
    d.expects("a shadow range above 0", [](const Atmosphere& air) { return air.shadowRange > 0; });
}

Atmosphere& atmosphere() {
    // Each visit overwrites the one before, so the last entry wins; an empty roster leaves the
    // service's own.
    Atmosphere* latest = &service<Atmosphere>();
    roster<Atmosphere>().forEach([&](Atmosphere& live) { latest = &live; });
    return *latest;
}

}  // namespace engine
