#pragma once

#include "engine/canvas/button.h"
#include "game/modes/arena/survival/player.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "game/modes/arena/survival/zombie.h"
#include "game/ui/widgets.h"
#include "support/game_test.h"

/// Open ground with the survival arena's HUD, a camera that looks along +z and, at the origin, a survivor whose rifle
/// reaches nothing.
class SurvivalYard : public GameTest {
protected:
    static constexpr const char* kQuietWave = "{lvID: 1, lvTime: 1000, bornEnemyTrans: [./Sphere (1)]}";

    /// Stages it and runs the first frame. `waves` are the rows of the wave table.
    void yard(const std::string& more = "", const std::string& waves = kQuietWave) {
        stage(R"(
- {name: Ground, tag: Ground, components: {BoxCollider: {size: [120, 4, 120], offset: [0, -2, 0]}, NavigationArea: {cellSize: 1}}}
- {tag: MainCamera, at: [0, 8, -12], turn: [30, 0, 0], components: {Camera: {}}}
- {use: templates/survival/player, at: [0, 1.15, 0], components: {SurvivalSpace.SiegePlayerMove: {disAttack: 0}}}
- include: scenes/survival/hud
- include: scenes/survival/spares
- name: AreaWall_Group
  children: [{name: AreaWall (8)}, {name: AreaWall (11)}, {name: AreaWall (16)}]
- children:
    - {at: [0, 1.15, 50], place: [{name: Sphere (1)}, {name: Sphere (2)}, {name: Sphere (3)}, {name: Sphere (4)}]}
  components:
    SurvivalSpace.SurLvCtrl:
      enemy: /Spares/Zombie
      enemy_JingYing_01: /Spares/Elite
      timerShow: ^WaveClock/Text
      enemyShow: ^ZombieCounter/Text
      doorYinDaoUI: ^DoorArrow
      enemyDaoUI: ^ZombieArrow
      enemyConfig: [)" +
              waves + "]\n" + more);
        frames();
    }

    /// A zombie of 100 health at (x, z) that chases the player.
    static SurvivalSpace::EnemyCtrl& chaser(float x, float z, std::string_view kind = "Spares/Zombie") {
        SceneObject& zombie = clone(named(kind), {x, 1.15f, z});
        zombie.show();
        zombie.get<SurvivalSpace::EnemyCtrl>().blood = 100;
        return zombie.get<SurvivalSpace::EnemyCtrl>();
    }
    /// One that stays where it is.
    static SurvivalSpace::EnemyCtrl& stander(float x, float z) {
        SurvivalSpace::EnemyCtrl& zombie = chaser(x, z);
        zombie._speed = 0;
        return zombie;
    }
    static void killAll() {
        for (const Ref<SceneObject> zombie : waves()._enemyList) zombie->send("BeAttack", 1000);
    }

    static SurvivalSpace::SurLvCtrl& waves() { return the<SurvivalSpace::SurLvCtrl>(); }
    static SurvivalSpace::SiegePlayerMove& player() { return the<SurvivalSpace::SiegePlayerMove>(); }
    static void putPlayerAt(float x, float z) { player().object().setPosition({x, 1.15f, z}); }
    static int healthLost() { return player().defcultHP - player().hp; }
    static int& coins() { return vars().playerConfig.coin; }
    static const std::string& textOf(std::string_view path) { return named(path).get<Label>().text; }
    static void click(std::string_view path) { named(path).get<Button>().onClick(); }
    template <class T>
    static int howMany() {
        return findAllInScene<T>().count();
    }
};
