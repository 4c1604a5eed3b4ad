/*
 * Supplies the first-generation soldiers, vehicles and spawner as scene text, together with
 * helpers that put them on a parade ground. deploy stages a hidden Barracks that holds one
 * template of each unit, and call clones a unit from it and gives it its first frame. The spawner
 * text refers to the same templates by their path under Barracks, so it works only in a scene that
 * deploy has staged. Names in the templates double as references, so renaming a child means
 * changing the components that point to it.
 */
#pragma once

#include "game/world/first_generation/enemy.h"
#include "support/parade_ground.h"

/// A parade ground with the first-generation units to hand, and a hero that has what their tank expects.
class OlderArmy : public ParadeGround {
protected:
    // Extra objects come after the barracks in the same list, so they can refer to its units, as
    // kSpawner does when passed here. The impact object hangs under the hero and can be made only
    // after muster, which sets the player.
    void deploy(const std::string& more = "") {
        muster(kBarracks + more);
        SceneObject& impact = createObject("PaoDanExpo", hero());
        impact.hide();
    }

    /// A unit from the barracks, which has had its first run.
    template <class T>
    T& call(std::string_view kind, const Vec3& position) {
        // T must be a component of the chosen template, such as TankVehicle for "Tank". The clone
        // is not shown explicitly: only the Barracks parent is marked hidden, not the units in it.
        T& unit = clone(named("Barracks").child(kind), position).get<T>();
        frames();
        return unit;
    }

    // Valid only after deploy, as muster is what fills in the player.
    static SceneObject& hero() { return *state().player; }
    template <class T>
    static int howMany() {
        // Uses the default search, not the Search::All with which GameTest::the also finds
        // inactive objects.
        return findAllInScene<T>().count();
    }

    // Soldiers share the onFoot components, merged in by the << key, and most units share the kit
    // children. A change at either anchor therefore reaches all its users. In these references ./
    // starts at the unit itself, as in ./HealthBar, while ^Blast and ^Rocket name objects that
    // stand beside the units. The guns have isPlayer set to false, since they are built from the
    // hero's gun template.
    static constexpr const char* kBarracks = R"(
- name: Barracks
  shown: false
  children:
    - {name: Blast, tag: Blast}
    - {name: Rocket}
    - name: Soldier
      tag: Enemy
      components:
        <<: &onFoot
          BoxCollider: {size: [1, 1.8, 1], standing: true}
          Agent: {speed: 5}
          Modularity.ArticalTag: {PosUIOff: [0, 1, 0]}
          Animator:
            graph:
              parameters: {Speed: float, Attack: float, DieType: float}
              states: {Idle: none, Fire: {clip: {length: 0.4, loop: true}, events: {0.5: Attack 0}}}
              transitions: [{from: Idle, to: Fire, if: Attack > 0}, {from: Fire, to: Idle, if: Attack == 0}]
        NormalEnemyCtrl: {bloodTrans: ./HealthBar, moveGun: ./Carried, attackGun: ./Raised, fitCtrl: ./Gun}
      children: &kit
        - {name: HealthBar, use: templates/units/health_bar, shown: false}
        - {name: Carried}
        - {name: Raised, shown: false}
        - {name: Gun, use: templates/combat/hero_gun, at: [0, 1.4, 0.6], components: {projectileActor: {isPlayer: false}}}
    - name: RocketSoldier
      tag: Enemy
      components:
        <<: *onFoot
        RPGEnemyCtrl:
          {bloodTrans: ./HealthBar, moveGun: ./Carried, attackGun: ./Raised, rPGBullect: ^Rocket, rPGBullectTrans: ./Raised}
      children: *kit
    - name: Prototype
      components:
        <<: *onFoot
        EnemyCtrl: {HP: 50, bloodTrans: ./HealthBar, moveGun: ./Carried, attackGun: ./Raised, fitCtrl: ./Gun}
      children: *kit
    - name: Car
      tag: Enemy
      components:
        BoxCollider: {size: [2, 2, 4], standing: true}
        Agent: {speed: 10, acceleration: 40}
        Body: {gravity: false, frozen: everything}
        Modularity.ArticalTag: {enemyType: 装甲车, PosUIOff: [0, 1, 0]}
        ArmoredCarEnemyCtrl: {bloodTrans: ./HealthBar, fitCtrl: ./Gun, explotion: ^Blast}
      children: *kit
    - name: Helicopter
      tag: Enemy
      components:
        SphereCollider: {radius: 2}
        Modularity.ArticalTag: {enemyType: 武装直升机}
        ArmoredHelicopterEnemyCtrl: {bloodTrans: ./HealthBar, fitCtrl: ./Gun, explotion: ^Blast}
      children: *kit
    - name: Tank
      tag: Enemy
      components:
        BoxCollider: {size: [3, 2, 5], standing: true}
        Agent: {speed: 6}
        Body: {kinematic: true}
        Modularity.ArticalTag: {enemyType: 坦克, PosUIOff: [0, 1, 0]}
        TankVehicle: {bloodTrans: ./HealthBar, muzzleHorGameobject: ./Turret, bullect: ./Shell}
      children:
        - {name: HealthBar, use: templates/units/health_bar}
        - {name: Turret, children: [{name: PaoKou, at: [0, 1.9, 3]}]}
        - {name: Shell, shown: false}
        - {name: Expore, children: [{name: Smoke, shown: false}, {name: Fire, shown: false}, {name: Explo, shown: false}]}
)";

    /// Two soldiers and one of each vehicle, at every wanted level.
    static constexpr const char* kSpawner = R"(
- components:
    BornEnemySystem:
      enemysInfo:
        bornEnemyInfo:
          - &row
            bornE:
              - {enemyType: /Barracks/Soldier, enemyTypeIndex: 2}
              - {enemyType: /Barracks/RocketSoldier, enemyTypeIndex: 9}
              - {enemyType: /Barracks/Car, enemyTypeIndex: 1}
              - {enemyType: /Barracks/Helicopter, enemyTypeIndex: 1}
              - {enemyType: /Barracks/Tank, enemyTypeIndex: 1}
          - *row
          - *row
          - *row
          - *row
)";
};
