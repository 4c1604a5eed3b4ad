/*
 * Offers the three events as settings; the overrides in the class fire them.
 */
#include "game/stage/cue.h"

#include "engine/scene/scene.h"

void Cue::describe(Description<Cue>& d) {
    SETTINGS(d, whenCreated, whenEnabled, whenFirstRun);
}
