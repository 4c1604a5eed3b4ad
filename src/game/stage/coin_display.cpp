/*
 * Rewrites the label from the current balance every frame, so nothing has to announce a change.
 */
#include "game/stage/coin_display.h"

#include "engine/canvas/label.h"
#include "game/core/game_manager.h"

void CoinDisplay::describe(Description<CoinDisplay>& d) {
    SETTINGS(d, label);
}

void CoinDisplay::onFrame() {
    label->text = std::to_string(GameManager::Instance().GetCoin());
}
