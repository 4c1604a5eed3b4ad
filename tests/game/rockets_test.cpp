/*
 * Fires the game's rockets and missiles at dummies and compares the list of damages that each
 * dummy recorded. Some tests go through the skills that launch rockets, while others place a
 * projectile in the scene and let it fly. Counting the live components of a kind then tells
 * whether a projectile or its effects were removed. Most waits follow from the flight: a missile
 * at z = 5 with speed 10 reaches z = 8 after 0.3 seconds.
 */
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/combat/damage_areas.h"
#include "game/combat/shots/magic_projectile.h"
#include "game/combat/shots/missiles.h"
#include "game/combat/shots/rocket.h"
#include "game/modes/arena/survival/wave_controller.h"
#include "support/firing_range.h"

namespace {

class Rockets : public FiringRange {
protected:
    // Read from the rocket's own Expor child, so the expected hits follow the content when its
    // damage is tuned.
    static int blastDamage() { return skills().feidan->child("Expor").get<LightingCtrl>().diamage; }

    /// A scene entry for a missile at (0, 1, 5), with the three children that its kind expects.
    static std::string missile(std::string_view components) {
        return fmt::format(R"(
- name: Missile
  at: [0, 1, 5]
  components: {{SphereCollider: {{radius: 0.3}}, {}}}
  children:
    - {{name: Explosion, shown: false}}
    - {{name: Look, components: {{ModelRenderer: {{model: models/combat/rocket}}}}}}
    - {{name: Trail}}
)",
                           components);
    }
};

TEST_F(Rockets, TheCityLoopFiresOnlyAtArmourAndHitsItFromAnySide) {
    // The blasts are the hits expected from one salvo: two on armour, none on the ordinary enemy.
    // The places put the target ahead, far off, to the left, close by and behind.
    const struct {
        const char* kind;
        Vec2 place;
        int blasts;
    } cases[] = {{"普通敌人", {0, 20}, 0},
                 {"坦克", {0, 45}, 2},
                 {"装甲车", {-15, 15}, 2},
                 {"坦克", {2, 8}, 2},
                 {"坦克", {0, -20}, 2}};
    for (const auto& c : cases) {
        range(dummy("Target", c.place.x, c.place.y, "Enemy", c.kind));
        auto& hull = named("Target").get<CapsuleCollider>();
        hull.radius = 1.2f;
        hull.reshape();
        state().outPos = named("Target");
        seconds(skills().rocletInfo.rocktFireTime + 0.1f);
        // Clearing the target just after the first firing time keeps a second salvo from starting,
        // and the next 5 seconds let the rockets already launched arrive.
        state().outPos = nullptr;
        seconds(5);
        EXPECT_EQ(hitsOn("Target"), List<int>(c.blasts, blastDamage())) << c.place.x << ", " << c.place.y;
    }
}

TEST_F(Rockets, AnArenaSalvoComesInVolleysEvenIfItsTargetGoes) {
    range(dummy("Zombie", 0, 20));
    auto& arena = SurvivalSpace::SurLvCtrl::Instance();
    // With the arena controller switched off, the enemy list holds what the test adds, so the
    // first call finds no target and launches nothing.
    arena.setEnabled(false);
    skills().ROCKETCount = 5;
    skills().RocketStart2();
    EXPECT_EQ(howMany<RocketMoce>(), 0);

    arena.AddEnemy(named("Zombie"));
    skills().RocketStart2();
    // Removed straight after the launch call, so the later volleys must cope with a target that no
    // longer exists.
    named("Zombie").remove();
    // Rockets leave in pairs: the count of 5 goes out as 2 + 2 + 1. The second 5 shows that the
    // salvo has ended.
    for (const int launched : {2, 4, 5, 5}) {
        EXPECT_EQ(howMany<RocketMoce>(), launched);
        seconds(0.2f);
    }
    seconds(10);
    EXPECT_EQ(howMany<RocketMoce>(), 0);
}

TEST_F(Rockets, ARisingRocketIgnoresWhatItTouches) {
    range(dummy("Target", 0, 20, "Enemy", "坦克") + dummy("Hugger", 0.5f, 0));
    state().outPos = named("Target");
    // Stops the test here if no rocket appears, since the checks below need one that is still in
    // flight.
    ASSERT_TRUE(runUntil([] { return howMany<RocketMoce>() > 0; }, 3));
    seconds(0.6f);
    EXPECT_TRUE(hitsOn("Hugger").empty());
    EXPECT_TRUE(the<RocketMoce>().flloow);
}

TEST_F(Rockets, TwoContactsInOneStepBurstARocketOnce) {
    range(dummy("OneCar", -0.5f, 9, "Car") + dummy("OtherCar", 0.5f, 9, "Car") + R"(
- {name: Model, use: templates/combat/shots/rocket, shown: false}
- at: [0, 1, 5]
  components: {FeiDan: {expor: ^Model/Expor}, Body: {gravity: false}, BoxCollider: {trigger: true}}
  children: [{name: Look}, {name: Burst, shown: false}]
)");
    seconds(1);
    // The direct hit of 10 lands on one car although the rocket touches both, while the blast
    // reaches both. A second burst would add another entry to these lists.
    EXPECT_EQ(hitsOn("OneCar"), (List<int>{10, blastDamage()}));
    EXPECT_EQ(hitsOn("OtherCar"), List<int>{blastDamage()});
    EXPECT_TRUE(named("Burst").active());
    // About five seconds after the start the rocket object itself must be gone, not just its look.
    seconds(4.1f);
    EXPECT_EQ(howMany<FeiDan>(), 0);
}

TEST_F(Rockets, TheSteeredMissileBurstsNearItsAimAndIsHidden) {
    range(missile("Body: {gravity: false}, BullectSpider: {targetPos: [20, 1, 5]}"));
    ASSERT_TRUE(runUntil([] { return named("Missile/Explosion").shown(); }, 3));
    // The missile starts at x = 0 and aims at x = 20, so it bursts some 3 units short of its aim.
    EXPECT_NEAR(named("Missile").position().x, 17, 0.5f);
    seconds(0.8f);
    EXPECT_FALSE(named("Missile").shown());
}

TEST_F(Rockets, TheHomingMissileHurtsByTagAndLeavesOneBlast) {
    range(dummy("Victim", 1.5f, 5, "NPC") + "- {name: Blast, components: {EffectCtrl: {}}}" +
          missile("Body: {gravity: false}, BullectIcon: {target: ^Victim, boomTeXiao: ^Blast}"));
    seconds(2);
    EXPECT_EQ(hitsOn("Victim"), List<int>{3});
    EXPECT_EQ(howMany<BullectIcon>(), 0);
    // The staged Blast and one copy of it make two; a second burst would make three.
    EXPECT_EQ(howMany<EffectCtrl>(), 2);
}

TEST_F(Rockets, ThePlainMissileHurtsByTagAndSparesThePlayersBody) {
    // An entry of 0 differs from an empty list: the NPC is told of a hit that costs nothing, while
    // the Other dummies are not told at all. Bip001 is spared by its name, since Wall has the same
    // tag and stops the missile.
    const struct {
        const char *name, *tag;
        List<int> hits;
        int missilesLeft;
    } cases[] = {{"Boos", "Boos", {2}, 0},
                 {"Turret", "EnemptyPaoKou", {1}, 0},
                 {"Walker", "NPC", {0}, 0},
                 {"Wall", "Other", {}, 0},
                 {"Bip001", "Other", {}, 1}};
    for (const auto& c : cases) {
        range(dummy(c.name, 0, 8, c.tag) +
              missile("Body: {gravity: false, velocity: [0, 0, 10]}, BullectIcon_PuTong: {}"));
        seconds(1);
        EXPECT_EQ(hitsOn(c.name), c.hits) << c.name;
        EXPECT_EQ(howMany<BullectIcon_PuTong>(), c.missilesLeft) << c.name;
    }
}

TEST_F(Rockets, TheMagicProjectileArmsLateAndLeavesItsTrail) {
    // At speed 10 from z = 5 the projectile meets Early after about 0.3 seconds and Late after
    // about 1. It must still be harmless at the first and armed at the second.
    range(dummy("Early", 0, 8, "Player") + dummy("Late", 0, 15, "Player") + R"(
- {name: Effects, shown: false, children: [{name: Impact}, {name: Muzzle}, {name: Flight, children: [{name: Sparks}]}]}
- at: [0, 1, 5]
  components:
    Body: {gravity: false, velocity: [0, 0, 10]}
    SphereCollider: {trigger: true}
    MagicProjectileScript: {impactParticle: ^Effects/Impact, projectileParticle: ^Effects/Flight,
                            muzzleParticle: ^Effects/Muzzle, trailParticles: [^Flight/Sparks]}
)");
    EXPECT_FALSE(findNamed("Muzzle(Clone)")->parent());
    seconds(2.1f);
    EXPECT_TRUE(hitsOn("Early").empty());
    EXPECT_EQ(hitsOn("Late"), List<int>{2});
    EXPECT_EQ(howMany<MagicProjectileScript>(), 0);
    EXPECT_TRUE(findNamed("Sparks") && findNamed("Impact(Clone)"));
}

}  // namespace
