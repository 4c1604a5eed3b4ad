#include "game/stage/aftermath.h"

#include "engine/scene/scene.h"

void Aftermath::describe(Description<Aftermath>& d) {
    SETTINGS(d, effect);
}

void Aftermath::onDisable() {
    // Not when it only goes along with its parent or its scene.
    if (!object().shown()) clone(*effect, object().position(), object().rotation());
}
