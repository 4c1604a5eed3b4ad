#pragma once

#include "game/ui/menu/menu_panel.h"

namespace BaseMonoManager::Panel {

/// The list of mission levels, locked above the highest one reached.
class ChooseLevelPanel : public MenuPanel {
public:
    Ref<SceneObject> levelIns;  ///< The template of one entry.
    List<Vec3> levelBornPos;    ///< For each entry, how far its "LevelNode" is shifted.

    // Never read in play.
    float horzontalSpacing = 0;

    void OnLevelChoOse(int ID);
    void OnGoClick();
    void OnBackClick();

    static void describe(Description<ChooseLevelPanel>& d);

private:
    void onFirstRun() override;
    void InitLevelPos();
    SceneObject& entries() const;
    void markChosen(int level, bool chosen) const;

    int chooseID = 0;
};

}  // namespace BaseMonoManager::Panel
