#pragma once

#include "game/core/kinds.h"
#include "game/world/units/spawner_base.h"

inline constexpr int kTopWantedLevel = 5;

/// What both generations of the city's armed response share: the table by wanted level, the lists of units, and the
/// top-up. Each finds its own places.
class ArmySpawner : public BaseBorn {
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

        // The units that count toward the table. Each takes itself off.
        ObjectList normalEnemyList;
        ObjectList rPGEnemyList;  ///< Rocket soldiers are never sent.
        ObjectList armoredCarList;
        ObjectList armoredHelicopterList;
        ObjectList tankeList;

        void forget(Ref<SceneObject> unit);
        static void describe(Description<EnemysInfo>& d);
    };

    EnemysInfo enemysInfo;

    static void describe(Description<ArmySpawner>& d);

protected:
    /// How far above its place on the ground, and back against the view, a unit starts.
    struct Approach {
        float up;
        float back;
    };
    static constexpr Approach kByRoad{5, 10};

    static Vec3 outOfView(const Vec3& position, const Approach& approach);

    /// Waits until the hero is wanted, sends what that level is short of, and rests.
    Routine answerWantedLevel();
    /// Clones the table's template, and lists it.
    SceneObject& enrol(EnemyType kind, const Vec3& position);

private:
    /// One attempt, which may find no place.
    virtual void send(EnemyType kind) = 0;
    virtual bool sendsAfterFlyingHero(EnemyType kind) const = 0;

    Routine chooseRow();
    bool isShortOf(EnemyType kind);
    ObjectList& listOf(EnemyType kind);

    int row_ = 0;  ///< Of the table, for this top-up.
};
