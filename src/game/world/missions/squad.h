#pragma once

#include "game/world/units/spawner_base.h"

namespace Modularity {

class RoadPoint;

/// Places a group at one spot: walkers who are there while the hero is near, or a mission's one batch of enemies.
/// They live under its child "Npc", and the children of "IsBorn" are their route.
class BornEnemyGroup : public GroupSpawner {
public:
    struct BornEnemyConfig {
        List<Ref<SceneObject>> enemy;  ///< Templates. A batch takes the first.
        int enemyCount = 0;
        // Never read in play.
        int lv = 0;
        static void describe(Description<BornEnemyConfig>& d);
    };

    /// The rows of a batch that missions know by their place.
    enum Row { kSoldiers = 0, kJeeps = 2, kCars = 3 };

    bool isMession = false;                 ///< A mission's batch.
    List<BornEnemyConfig> bornEnemyConfig;  ///< A row for each wanted level; a batch places every row.
    Ref<SceneObject> carBornTrans;          ///< Where the next member is placed.
    List<Ref<RoadPoint>> roadTaskList;      ///< Where walkers may appear.
    float disPlayerActive = 25;             ///< Walkers come when the hero is nearer, and go when it is farther.
    bool initNpc = false;                   ///< The hero has come near.

    /// What it does at its first run. Called again, it places another batch.
    void startUp();
    void SetActiveTrue() { initNpc = true; }
    /// Sends all members away.
    void SetActiveFalse();
    void Worning() {}

    static void describe(Description<BornEnemyGroup>& d);

private:
    void onFirstRun() override { startUp(); }
    void onLateFrame() override;

    Routine keepWalkers();
    Routine fillUp();
    void chooseRoadPoint();

    Routine placeBatch();
    void placeBatchMember(int row);

    int cirmeLv = 0;  ///< The walkers' row.
    Ref<SceneObject> player;
};

}  // namespace Modularity

using Modularity::BornEnemyGroup;
