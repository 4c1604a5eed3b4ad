#pragma once

#include "game/ui/base_panel.h"

namespace BaseMonoManager::Panel {

/// Lists the achievements as they stand when the menu loads, and pays each finished one once.
class AchievementPanel : public BasePanel {
public:
    int achievementReward = 100;   ///< Coins for each.
    Ref<SceneObject> achievement;  ///< The template of one entry, which looks claimed.

    void OnCloseClick() { object().hide(); }

    static void describe(Description<AchievementPanel>& d);

private:
    void onFirstRun() override;
    void claim(const SceneObject& entry) const;
};

}  // namespace BaseMonoManager::Panel
