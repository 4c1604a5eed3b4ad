/*
 * Plays the part of an ad network from within `update`. Requests only join a queue; each update
 * answers the loads, runs the card on screen, then opens the next one waiting, so a closed card
 * can give way to another in the same frame. One card shows at a time.
 */
#include "engine/platform/local_ads.h"

#include "engine/canvas/label.h"
#include "engine/game.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {

constexpr int kFramesPerSecond = 60;

bool isAllowed(AdKind kind) {
    const GameOptions::Ads allowed = service<GameOptions>().ads;
    return allowed == GameOptions::Ads::All || (allowed == GameOptions::Ads::Rewarded && kind == AdKind::Rewarded);
}

}  // namespace

/// Only queues what it is asked, so that the answers come from `update`.
class LocalAds::LocalAd final : public Ad, public std::enable_shared_from_this<LocalAd> {
public:
    const AdKind kind;
    bool ready = false;

    // The ad keeps a plain reference, so the source must outlive any call to `load` or `show`.
    LocalAd(LocalAds& source, AdKind kind) : kind(kind), source_(source) {}

    void load() override { source_.loading_.push_back(shared_from_this()); }
    bool isLoaded() const override { return ready; }
    void show() override {
        // Clearing `ready` here makes a second `show` do nothing until the ad is loaded again.
        if (std::exchange(ready, false)) source_.waitingToShow_.push_back(shared_from_this());
    }

private:
    LocalAds& source_;
};

std::shared_ptr<Ad> LocalAds::create(AdKind kind, const std::string& /*unit*/) {
    return std::make_shared<LocalAd>(*this, kind);
}

void LocalAds::update() {
    answerLoads();
    if (showing_) runCard();
    if (!showing_ && !waitingToShow_.empty()) openCard();
}

void LocalAds::answerLoads() {
    // The queue is emptied first, so a listener that calls `load` again is answered in the next
    // update, and the list being walked never changes. It also keeps each ad alive if its listener
    // drops it.
    for (const auto& ad : std::exchange(loading_, {})) {
        ad->ready = isAllowed(ad->kind);
        ad->ready ? ad->loaded() : ad->failedToLoad();
    }
}

void LocalAds::openCard() {
    card_ = clone(content().loadTemplate("templates/ad_card"));
    card_->keepAcrossScenes();
    showing_ = waitingToShow_.front();
    waitingToShow_.erase(waitingToShow_.begin());
    framesToReward_ = showing_->kind == AdKind::Rewarded ? kSecondsToReward * kFramesPerSecond : 0;
    writeCaption();
    showing_->opened();
}

void LocalAds::runCard() {
    // The card's button hides it.
    if (!card_ || !card_->active()) return closeCard();
    // Zero means no reward is due, or that it was already given, so it is raised once at most.
    // Closing the card sooner forfeits it.
    if (framesToReward_ == 0) return;
    if (--framesToReward_ == 0) showing_->rewardEarned();
    writeCaption();
}

void LocalAds::closeCard() {
    if (card_) card_->remove();
    // `showing_` is already null when listeners hear `closed`, while the returned pointer keeps
    // the ad alive through the call.
    std::exchange(showing_, nullptr)->closed();
}

void LocalAds::writeCaption() const {
    if (showing_->kind != AdKind::Rewarded) return;
    // Rounds up: 180 to 121 frames read 3, and 1 frame still reads 1.
    const int secondsLeft = (framesToReward_ + kFramesPerSecond - 1) / kFramesPerSecond;
    card_->findDescendant("AdCaption")->get<Label>().text =
        secondsLeft > 0 ? fmt::format("Your reward in {}", secondsLeft) : "Reward earned!";
}

}  // namespace engine
