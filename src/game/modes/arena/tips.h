#pragma once

#include "game/core/event_center.h"

/// The base of a text in the world that rises above the spot where the player took a pickup, and disappears.
class RisingTip : public Component {
public:
    void ShowUI(const std::string& msg);

protected:
    /// It has risen and is about to be hidden.
    virtual void finish() {}

private:
    Routine rise();
};

/// One tip that is used for every text, so a second text cuts in on the first.
class PlayerTipsUI : public RisingTip {
private:
    void onFirstRun() override;

    Subscriptions subscriptions_;
};

/// Shows a tip on every display that the scene has.
void announceTip(const std::string& text);

namespace ZiroruVirudSpace {

/// A tip that is used once.
class PlayerTipsUI : public RisingTip {
private:
    void finish() override;
};

/// Gives every text a tip of its own: a clone of its first child.
class PlayerTipsUIGroup : public Component {
public:
    void ShowUI(const std::string& showUI);

private:
    void onFirstRun() override;

    Subscriptions subscriptions_;
};

}  // namespace ZiroruVirudSpace
