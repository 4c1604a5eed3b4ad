#pragma once

#include "game/core/kinds.h"
#include "game/world/units/spawner_base.h"

class TrafficSystem_4;

namespace Modularity {

inline constexpr int kTopWantedLevel = 5;

/// The city's armed response: every few seconds it tops each kind of unit up to what the wanted level asks for.
class BornEnemySystem : public BaseBorn {
public:
    /// One kind of unit at one wanted level.
    struct BornE {
        Ref<SceneObject> enemyType;  ///< Its template.
        int enemyTypeIndex = 0;      ///< How many should be alive.
        // Never read in play.
        std::string info;
        EnemyType enemyTypeS = EnemyType::普通敌人;
        static void describe(Description<BornE>& d);
    };

    /// One wanted level.
    struct BornEnemyInfo {
        List<BornE> bornE;  ///< In the order of EnemyType.
        // Never read in play.
        int guiltyLv = 0;

        BornE& of(EnemyType kind) { return bornE[static_cast<int>(kind)]; }
        static void describe(Description<BornEnemyInfo>& d);
    };

    struct EnemysInfo {
        List<BornEnemyInfo> bornEnemyInfo;  ///< From wanted level 1 up.
        float timeJudgeEnemtCount = 5;      ///< Seconds between top-ups.

        // The units in the scene, the lately dead included.
        ObjectList normalEnemyList;
        ObjectList rPGEnemyList;  ///< Rocket soldiers are never sent.
        ObjectList armoredCarList;
        ObjectList armoredHelicopterList;
        ObjectList tankeList;

        void forget(Ref<SceneObject> unit);
        static void describe(Description<EnemysInfo>& d);
    };

    Ref<TrafficSystem_4> bornEnemyTrans;
    EnemysInfo enemysInfo;
    Ref<SceneObject> bornEnemyPoint;  ///< The road point of the latest spawn.

    /// Calls `spawn` with a position at the tracker's road point, if it has one yet.
    void InitTrans(const std::function<void(const Vec3&)>& spawn);
    void InsNormalEnemt(const Vec3& position);
    void InsArmoredCarEnemt(const Vec3& position);
    void InsArmoredHelicopterEnemt(const Vec3& position);
    void InsTankEnemt(const Vec3& position);

    static void describe(Description<BornEnemySystem>& d);

private:
    using Spawn = void (BornEnemySystem::*)(const Vec3&);

    void onFirstRun() override { start(respond()); }
    Routine respond();
    Routine chooseRow();
    Routine topUp(EnemyType kind, Spawn spawn);
    bool isShortOf(EnemyType kind);
    ObjectList& listOf(EnemyType kind);
    SceneObject& place(EnemyType kind, const Vec3& position);

    int row_ = 0;  ///< Of the table, for this top-up.
};

}  // namespace Modularity
