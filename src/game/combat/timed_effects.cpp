/*
 * EffectThing hides its own object and relies on callLater to fire while it is hidden; Bullet
 * counts its time from its first run.
 */
#include "game/combat/timed_effects.h"

#include "engine/scene/scene.h"

void EffectThing::describe(Description<EffectThing>& d) {
    OPERATIONS(d, OnEvc);
}

void EffectThing::OnEvc() {
    object().hide();
    callLater(10, [this] { InitRestart(); });
}

void EffectThing::InitRestart() {
    object().show();
}

void Bullet::onFirstRun() {
    callLater(2, [this] { RemoveThis(); });
}

void Bullet::RemoveThis() {
    object().remove();
}
