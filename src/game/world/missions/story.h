#pragma once

#include "engine/scene/event.h"
#include "game/core/manager_vars.h"

namespace Modularity {
class BornEnemyGroup;
}

/// Plays the story level `storyGameLV` from the configuration's table, task by task, in every mode but the missions.
/// Its child "Mession_01MovePos" is the place to reach, and "Mession_02Enemy/Road" the squad to beat.
class StoryGameCtrl : public Component {
public:
    Event<std::string> onTask;  ///< With the text of the task that is now open, or none once all are done.
    bool messionStart = false;  ///< The level has been set up.

    void InitGameLvInfo();
    /// Opens the mission-complete panel.
    void Finish();

    static void describe(Description<StoryGameCtrl>& d);

private:
    using Code = ManagerVars::MessionCode;

    void onFirstRun() override;
    void onFrame() override;

    void setUp(const Code& code) const;
    void setUpSquad(const Code& code) const;
    void openTask() const;
    bool isDone(const Code& code) const;
    SceneObject& destination() const;
    Modularity::BornEnemyGroup& squad() const;

    std::string msg;  ///< The level's texts, a line each.
};
