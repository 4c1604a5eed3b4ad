#include "game/stage/lifespan.h"

#include "engine/scene/scene.h"

void Lifespan::describe(Description<Lifespan>& d) {
    SETTINGS(d, seconds, then, realTime);
}

void Lifespan::onEnable() {
    start(runOut());
}

void Lifespan::onDisable() {
    stopRoutines();
}

Routine Lifespan::runOut() {
    const Wait lifetime = realTime ? waitReal(seconds) : wait(seconds);
    co_await lifetime;
    if (then == Ending::Remove) {
        object().remove();
    } else {
        object().hide();
    }
}
