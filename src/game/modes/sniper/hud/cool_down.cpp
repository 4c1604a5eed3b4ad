/*
 * Runs a button's cooldown as a routine, which holds its own reference to the button across the
 * waits.
 */
#include "game/modes/sniper/hud/cool_down.h"

#include "game/ui/widgets.h"

namespace GunsModeSpace {

Routine coolDown(Ref<SceneObject> button, float steps, float pause) {
    button->get<Button>().usable = false;
    for (float done = 0; done < steps; ++done) {
        // With 40 steps the first pass shows 0.975 and the last shows 0, followed by one more
        // pause.
        imageAt(*button, "Ice").fill = clamp01(1 - (done + 1) / steps);
        co_await wait(pause);
    }
    button->get<Button>().usable = true;
}

}  // namespace GunsModeSpace
