#include "game/ui/cool_down.h"

#include "game/ui/widgets.h"

Routine coolDown(Ref<Button> button, int steps, float stepSeconds) {
    const Ref<Image> mask = imageAt(button->object(), "Ice");
    for (int left = steps - 1; left >= 0; --left) {
        mask->fill = static_cast<float>(left) / static_cast<float>(steps);
        // Each time, since an unlock refreshes all the buttons.
        button->usable = false;
        co_await wait(stepSeconds);
    }
    button->usable = true;
}
