/*
 * Builds one entry for each configured mission level and keeps one of them chosen. InitLevelPos
 * clones the entries and ends by choosing one through OnLevelChoOse, the same path that a click
 * takes. That method moves the mark, fills the score area and stores the level in storyGameLV.
 * OnGoClick then only has to open the role choice.
 */
#include "game/ui/menu/mission_list.h"

#include "game/core/game_manager.h"
#include "game/ui/widgets.h"

namespace BaseMonoManager::Panel {

/// The last level that the game scene has a mission for.
constexpr int kLastPlayableLevel = 4;

void ChooseLevelPanel::describe(Description<ChooseLevelPanel>& d) {
    d.extends<BasePanel>();
    SETTINGS(d, levelIns, levelBornPos, horzontalSpacing);
    STATE(d, chooseID);
    OPERATIONS(d, OnLevelChoOse, OnGoClick, OnBackClick);
    // InitLevelPos indexes levelBornPos by level, so a shorter list would be read past its end.
    d.expects("a levelBornPos for every mission level", [](const ChooseLevelPanel& panel) {
        return panel.levelBornPos.count() >= ManagerVars::GetManagerVars().messionLevelConfigs.count();
    });
}

void ChooseLevelPanel::onFirstRun() {
    InitPanelType();
    InitLevelPos();
}

SceneObject& ChooseLevelPanel::entries() const {
    return object().child("Scroll View/Viewport/Content");
}

void ChooseLevelPanel::InitLevelPos() {
    const int reached = vars().playerConfig.maxMessionLevel;
    for (int level = 0; level < vars().messionLevelConfigs.count(); ++level) {
        SceneObject& entry = clone(*levelIns, entries());
        SceneObject& node = entry.child("LevelNode");
        node.setLocalPosition(node.localPosition() + levelBornPos[level]);
        labelAt(entry, "LevelNode/Level").text = fmt::format("LEVEL{}", level + 1);

        Button& button = entry.get<Button>();
        // The level is captured by value, since the loop variable has moved on by the time of a
        // click.
        button.onClick.listen(*this, [this, level] { OnLevelChoOse(level); });
        // When the level reached lies past the last entry, nothing matches and chooseID keeps the
        // value it had.
        if (level == reached) chooseID = level;
        // With level 2 reached, entries 0 to 2 stay usable and those from 3 on are locked.
        if (level > reached) {
            button.usable = false;
            entry.child("LevelNode/IsChooseLevel").hide();
            entry.child("LevelNode/LockLevel").show();
        }
    }
    OnLevelChoOse(chooseID);
}

// Finds the entry by child index, so the clones must stay the first children of the content, in
// level order.
void ChooseLevelPanel::markChosen(int level, bool chosen) const {
    entries().child(level).child("LevelNode/IsChooseLevel").setShown(chosen);
    entries().child(level).child("LevelNode/DefcultLevel").setShown(!chosen);
}

void ChooseLevelPanel::OnLevelChoOse(int ID) {
    logDebug("{}", ID);
    // The old mark goes before the new one is set, so choosing the same level twice leaves it
    // marked.
    markChosen(std::exchange(chooseID, ID), false);
    markChosen(ID, true);

    const auto& level = vars().messionLevelConfigs[ID];
    labelAt(object(), "ScoreArea/LevelShow").text = level.levelShow;
    labelAt(object(), "ScoreArea/LevelInfoShow").text = level.levelInfoShow;
    labelAt(object(), "ScoreArea/RewardCount").text = std::to_string(level.rewardCount);
    // A later level can still be chosen and read about, but storyGameLV keeps its value: choosing
    // 3 and then 5 leaves 3.
    if (ID <= kLastPlayableLevel) vars().storyGameLV = ID;
}

void ChooseLevelPanel::OnGoClick() {
    GetPanel(PanelType::CHOSEROLE_PANEL, false);
    requestInterstitial();
    logDebug("GO");
}

void ChooseLevelPanel::OnBackClick() {
    object().hide();
    logDebug("BACK");
}

}  // namespace BaseMonoManager::Panel
