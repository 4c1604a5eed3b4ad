#pragma once

#include "game/combat/skills/hero_skills.h"
#include "game/core/game_manager.h"
#include "support/game_test.h"

/// Stands there and notes every hit.
class RangeDummy : public Component {
public:
    List<int> hits;

    void BeAttack(int damage) { hits.push_back(damage); }
    static void describe(Description<RangeDummy>& d) { OPERATIONS(d, BeAttack); }
};

/// Open ground with a camera, and at the origin a hero that has the shipped skill kit but neither moves nor aims.
class FiringRange : public GameTest {
protected:
    FiringRange() { define<RangeDummy>(); }

    void range(const std::string& more = "") {
        stage(R"(
- {tag: Ground, layer: 9, components: {BoxCollider: {size: [400, 4, 400], offset: [0, -2, 0]}, LayerVariant: {name: city}}}
- {tag: MainCamera, at: [0, 3, -7], components: {Camera: {}}}
- name: Hero
  tag: Player
  use: [models/figures/hero, templates/combat/skill_kit]
  components: {Animator: {graph: animations/graphs/main_hero}, Character: {radius: 0.4, height: 1.8, offset: [0, 0.9, 0]}}
)" + more);
        state().player = named("Hero");
        state().InitGame();
        frames();
    }

    /// A scene entry for a man-sized dummy that stands at (x, z).
    static std::string dummy(std::string_view name, float x, float z, std::string_view tag = "Enemy",
                             std::string_view kind = "普通敌人") {
        return fmt::format(R"(
- name: {}
  tag: {}
  at: [{}, 0, {}]
  components:
    RangeDummy: {{}}
    CapsuleCollider: {{radius: 0.5, height: 1.8, offset: [0, 0.9, 0]}}
    Modularity.ArticalTag: {{enemyType: {}, PosUIOff: [0, 1, 0]}}
)",
                           name, tag, x, z, kind);
    }

    static List<int>& hitsOn(std::string_view name) { return named(name).get<RangeDummy>().hits; }
    static GameManager& state() { return GameManager::Instance(); }
    static PlayerSkillCtrlBase& skills() { return the<PlayerSkillCtrlBase>(); }
    static int& health() { return vars().playerConfig.HP; }
    static int healthLost() { return vars().playerConfig.defcultHP - health(); }
    template <class T>
    static int howMany() {
        return findAllInScene<T>().count();
    }
};
