/*
 * Stages a flat, walkable ground with a passive hero, registers him as the player and offers
 * shortcuts to the game state and his record.
 */
#pragma once

#include "game/core/game_manager.h"
#include "support/game_test.h"

/// Open, walkable ground, with a camera that looks along +z and, at the origin, a hero that does nothing.
class ParadeGround : public GameTest {
protected:
    // The boxes are 4 high and centered at -2, so the ground's surface is y = 0. Further objects
    // continue the same top-level list.
    void muster(const std::string& more) {
        stage(R"(
- name: Ground
  layer: 9
  components:
    BoxCollider: {size: [160, 4, 160], offset: [0, -2, 0]}
    NavigationArea: {cellSize: 1}
  children: [{layer: 7, components: {BoxCollider: {size: [160, 4, 160], offset: [0, -2, 0]}}}]
- {tag: MainCamera, at: [0, 3, -7], components: {Camera: {}}}
- {name: Hero, tag: Player, at: [0, 1, 0], components: {CapsuleCollider: {}}}
)" + more);
        // InitGame comes after the player is set and before the first frame.
        state().player = named("Hero");
        state().InitGame();
        frames();
    }

    static GameManager& state() { return GameManager::Instance(); }
    static ManagerVars::PlayerConfig& record() { return vars().playerConfig; }
    static int healthLost() { return record().defcultHP - record().HP; }
    static float distanceToHero(std::string_view name) { return named(name).distanceTo(named("Hero")); }
};
