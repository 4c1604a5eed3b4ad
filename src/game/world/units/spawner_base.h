#pragma once

#include "engine/scene/object_list.h"
#include "game/prelude.h"

/// Something that puts units into the city.
class BaseBorn : public Component {};

/// A spawner with one list of members, each of which takes itself off it when it goes: a squad, or a street's walkers.
class GroupSpawner : public BaseBorn {
public:
    ObjectList enemyList;

    static void describe(Description<GroupSpawner>& d);
};
