/*
 * Lists BeAttack as an operation; each call to it fires whenHit.
 */
#include "game/stage/hit_cue.h"

#include "engine/scene/scene.h"

void HitCue::describe(Description<HitCue>& d) {
    SETTINGS(d, whenHit);
    OPERATIONS(d, BeAttack);
}
