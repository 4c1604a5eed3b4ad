/*
 * Builds the text of a mode's clock and puts zombie clones on their spawn points.
 */
#include "game/modes/mode_controller.h"

#include <fmt/core.h>

std::string countdownText(std::string_view color, float seconds) {
    // 75.4 seconds round to 75 and show as 01:15; minutes do not roll over into hours, so 3600
    // shows as 60:00.
    const int whole = std::max(roundToInt(seconds), 0);
    return fmt::format("<Color={}>{:02}:{:02}</Color>", color, whole / 60, whole % 60);
}

void spawnZombie(const SceneObject& zombie, SceneObject& point) {
    clone(zombie, point.position(), point.rotation(), point).show();
}
