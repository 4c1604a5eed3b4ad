#pragma once

#include "game/prelude.h"

/// Marks an area of the camp.
class IsLand : public Component {};

/// On a door that the guide arrow may point at: once the door is hidden, the arrow leaves it.
class AreaDoorCtrl : public Component {
private:
    void onDisable() override;
};

/// A marked place that drains the coins of a player who stands on it, and opens something once its price is paid. Its
/// child "Text" shows what is left to pay, and its child "File" fills up.
class PayBuyIsLandUI : public Component {
public:
    int defcultNeedCoin = 0;  ///< The full price.
    int needCoin = 0;         ///< What is left of it.

    // What happens when it is paid.
    List<Ref<SceneObject>> hideGO;
    List<Ref<SceneObject>> showGO;
    List<Ref<SceneObject>> OpenDoor;   ///< These are raised ...
    List<Ref<SceneObject>> CloseDoor;  ///< ... and these lowered.

    // Never read in play.
    Ref<IsLand> targetIsLand;

    static void describe(Description<PayBuyIsLandUI>& d);

private:
    void onFirstRun() override { showProgress(); }
    void onFrame() override;
    /// As much of it as the balance covers.
    void take(int amount);
    void throwCoin(const SceneObject& player);
    void open();
    void showProgress();
};
