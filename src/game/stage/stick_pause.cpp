/*
 * Conceals the joystick on its object for as long as the game's pause flag is set.
 */
#include "game/stage/stick_pause.h"

#include "engine/canvas/joystick.h"
#include "engine/scene/scene.h"
#include "game/core/game_manager.h"

void StickPause::onLateFrame() {
    object().get<Joystick>().setConcealed(GameManager::Instance().gamePause);
}
