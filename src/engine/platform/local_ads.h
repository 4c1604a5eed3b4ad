#pragma once

#include <vector>

#include "engine/platform/ads.h"

namespace engine {

/// Ads without a network: the kinds that GameOptions allows always load, and each shows as the card
/// templates/ad_card until the player closes it.
class LocalAds : public AdSource {
public:
    static constexpr int kSecondsToReward = 3;

    std::shared_ptr<Ad> create(AdKind kind, const std::string& unit) override;
    void update() override;
    bool isShowing() const override { return showing_ != nullptr; }

private:
    class LocalAd;

    void answerLoads();
    void openCard();
    void runCard();
    void closeCard();
    void writeCaption() const;

    std::vector<std::shared_ptr<LocalAd>> loading_;
    std::vector<std::shared_ptr<LocalAd>> waitingToShow_;
    std::shared_ptr<LocalAd> showing_;
    Ref<SceneObject> card_;
    int framesToReward_ = 0;
};

}  // namespace engine
