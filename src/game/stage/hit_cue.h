#pragma once

#include "engine/scene/event.h"
#include "game/prelude.h"

/// Runs content's bindings whenever its object is hit: a splash, a sound, a flash on the screen.
class HitCue : public Component {
public:
    Event<> whenHit;

    static void describe(Description<HitCue>& d);

private:
    void BeAttack() { whenHit(); }
};
