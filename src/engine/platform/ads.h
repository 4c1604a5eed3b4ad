#pragma once

#include <memory>
#include <string>

#include "engine/scene/event.h"

namespace engine {

enum class AdKind { Rewarded, Interstitial };

/// One full-screen ad, good for one showing. Its events arrive on the main loop, never inside the call that asked,
/// and a listener may drop the ad.
class Ad {
public:
    Event<> loaded;
    Event<> failedToLoad;
    Event<> opened;
    Event<> rewardEarned;  ///< Only of a rewarded ad, and before it closes.
    Event<> closed;

    virtual ~Ad() = default;

    virtual void load() = 0;
    /// False again once it has been shown.
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

/// Where ads come from. The run's source is the local one, unless a test provides another.
class AdSource {
public:
    virtual ~AdSource() = default;

    virtual std::shared_ptr<Ad> create(AdKind kind, const std::string& unit) = 0;
    /// Once a frame: raises the events that are due.
    virtual void update() {}
    /// An ad fills the screen, and the game waits for it.
    virtual bool isShowing() const { return false; }
};

}  // namespace engine
