/*
 * Counts down from each time the component is enabled, then removes or hides its subject;
 * disabling stops the count, so the next enable begins a full one.
 */
#include "game/stage/lifespan.h"

#include "engine/scene/scene.h"

void Lifespan::describe(Description<Lifespan>& d) {
    SETTINGS(d, seconds, then, subject, realTime);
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
    SceneObject& ending = subject ? *subject : object();
    if (then == Ending::Remove) {
        ending.remove();
    } else {
        ending.hide();
    }
}
