#pragma once

#include "engine/canvas/button.h"
#include "game/modes/arena/virud/level_controller.h"
#include "game/modes/arena/virud/player.h"
#include "game/modes/arena/virud/zombie.h"
#include "game/ui/widgets.h"
#include "support/game_test.h"

/// Open ground with the Ziroru Virud arena's panels and, at the origin, a player whose rifle reaches nothing.
class VirudYard : public GameTest {
protected:
    using Zombie = ZiroruVirudSpace::EnemyCtrl;

    /// Stages it and runs the first frame. All ten levels have the settings `level`; none has begun.
    void yard(const std::string& more = "", const std::string& level = "startime: 1000") {
        stage(R"(
- {name: Floor, layer: 12, components: {BoxCollider: {size: [120, 4, 120], offset: [0, -2, 0]}, NavigationArea: {cellSize: 1}}}
- {tag: MainCamera, at: [0, 19, -16], turn: [50, 0, 0], components: {Camera: {}, ZiroruVirudSpace.BE_CameraFloow: {}}}
- use: templates/virud/player
- include: scenes/virud/panels
- {name: Map, at: [0, 1.15, 0], children: [{name: North, at: [0, 0, 50]}, {name: East, at: [50, 0, 0]}]}
- name: Kinds
  shown: false
  children:
    - {use: templates/virud/zombies/walker, components: {ZiroruVirudSpace.EnemyCtrl: {walkDefcultSpeed: 0, runDefcultSpeed: 0}}}
    - use: templates/virud/zombies/bloater
- components:
    ZiroruVirudSpace.ZiroruVirudLvCtrl:
      timerShow: ^WaveClock/Text
      enemyShow: ^ZombieCounter/Text
      levelConfig: [{}, &row {levelMap: /Map, playerInitPos: /Map, enemyBornPos: /Map, normalEnemy: [/Kinds/Walker], )" +
              level + "}, *row, *row, *row, *row, *row, *row, *row, *row, *row]\n" + more);
        player().atkCtrl[0].atkDis = 0;
        frames();
    }

    /// A scene entry for a shipped zombie at (x, z), named like its file.
    static std::string zombie(std::string_view kind, float x, float z) {
        return fmt::format("- {{name: {0}, use: templates/virud/zombies/{0}, shown: true, at: [{1}, 1.15, {2}]}}\n",
                           kind, x, z);
    }
    /// A walker of 1000 health that stays at (x, z).
    static Zombie& stander(float x, float z) {
        Zombie& made = clone(named("Kinds/Walker"), {x, 1.15f, z}).get<Zombie>();
        made.blood = 1000;
        return made;
    }
    static int damageTo(const Zombie& stander) { return 1000 - stander.blood; }
    static void killAll() {
        for (const Ref<SceneObject> one : arena()._enemyList) one->send("BeAttack", 100000);
    }

    static ZiroruVirudLvCtrl& arena() { return the<ZiroruVirudLvCtrl>(); }
    static ZiroruVirudPlayerCtrl& player() { return the<ZiroruVirudPlayerCtrl>(); }
    static int healthLost() { return player().defcultHP - player().hp; }
    static const std::string& textOf(std::string_view path) { return named(path).get<Label>().text; }
};
