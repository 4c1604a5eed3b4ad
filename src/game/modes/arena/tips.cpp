/*
 * Shows short texts that rise over the player. `announceTip` broadcasts a text and the subscribed
 * displays answer: one reuses its single object, the other clones a tip that removes itself after
 * use.
 */
#include "game/modes/arena/tips.h"

#include "engine/canvas/label.h"
#include "engine/tween/tween.h"
#include "game/core/game_manager.h"

namespace {

constexpr float kStartHeight = 5.31f;  ///< In the world, whatever the player stands on.
constexpr float kEndHeight = 7.31f;
constexpr float kRiseSeconds = 2;

}  // namespace

void RisingTip::ShowUI(const std::string& msg) {
    object().show();
    object().findBelow<Label>()->text = msg;
    start(rise());
}

Routine RisingTip::rise() {
    object().setPosition(withHeight(GameManager::Instance().player->position(), kStartHeight));
    // Runs beside the wait below, which lasts just as long, so the tip is hidden as it arrives.
    tween::move(object(), tween::Axis::Y, kEndHeight, kRiseSeconds);
    co_await wait(kRiseSeconds);
    finish();
    object().hide();
}

void PlayerTipsUI::onFirstRun() {
    // The subscription has to reach the tip while it is hidden, since `ShowUI` is what shows it
    // again.
    subscriptions_.add(EventCentType::PLAYER_TIPS_UI, *this, &PlayerTipsUI::ShowUI);
    object().hide();
}

void announceTip(const std::string& text) {
    EventCenter::Broadcast(EventCentType::PLAYER_TIPS_UI, text);
}

namespace ZiroruVirudSpace {

void PlayerTipsUI::finish() {
    object().remove();
}

void PlayerTipsUIGroup::onFirstRun() {
    subscriptions_.add(EventCentType::PLAYER_TIPS_UI, *this, &PlayerTipsUIGroup::ShowUI);
}

void PlayerTipsUIGroup::ShowUI(const std::string& showUI) {
    clone(object().child(0)).get<PlayerTipsUI>().ShowUI(showUI);
}

}  // namespace ZiroruVirudSpace
