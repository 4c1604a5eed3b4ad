/*
 * Checks how the player and the zombies fight: strikes, deaths, staggers, burns, blasts, the rifle
 * and the stick. Most tests place zombies at chosen distances from the player, let time pass and
 * compare blood, lost health or speed. Effects that an animation sets off are tested through
 * performer(), which stages a model with one component and a clip that raises one event.
 */
#include "engine/canvas/joystick.h"
#include "engine/navigation/agent.h"
#include "engine/physics/body.h"
#include "game/modes/arena/arena_bullet.h"
#include "game/modes/arena/survival/zombie_callbacks.h"
#include "game/modes/sniper/level_controller.h"
#include "support/survival_yard.h"

namespace {

using SurvivalSpace::EnemyCtrl;

class SurvivalFight : public SurvivalYard {
protected:
    /// A scene entry for a model with that component, whose animation raises the event after half a second.
    static std::string performer(std::string_view component, std::string_view event) {
        // The doubled braces survive fmt as single ones. The siblings stand in for what components
        // show or copy, and paths such as ../Spit reach them from Performer. The event comes at
        // 0.5 seconds, which is why the tests first look at 0.6.
        return fmt::format(R"(
- at: [40, 1.15, 0]
  children:
    - name: Performer
      components: {{{}, Animator: {{graph: {{states: {{Act: {{clip: {{length: 1}}, events: {{0.5: {}}}}}}}}}}}}}
    - {{shown: false, place: [{{name: SmallExplosionFire}}, {{name: StormSpray}}, {{name: Mark}}]}}
    - {{name: Spit, shown: false, components: {{Body: {{gravity: false}}}}}}
)",
                           component, event);
    }
    static float speedOf(const EnemyCtrl& zombie) { return zombie.object().get<Agent>().speed; }
};

TEST_F(SurvivalFight, AZombieHurriesFromAfarThenStrikesAtOnceAndEveryThreeSeconds) {
    yard();
    const EnemyCtrl& zombie = chaser(0, 20);
    frames();
    // At 20 units away the zombie runs at five times its own speed, and drops to that speed once
    // it attacks.
    EXPECT_FLOAT_EQ(speedOf(zombie), zombie._speed * 5);
    ASSERT_TRUE(runUntil([&] { return zombie.attackPlayer; }, 15));
    EXPECT_FLOAT_EQ(speedOf(zombie), zombie._speed);
    EXPECT_EQ(healthLost(), 1);
    // The first strike comes with the attack itself. The next is due 3 seconds later, so it is
    // missing at 2.9 and there at 3.1.
    seconds(2.9f);
    EXPECT_EQ(healthLost(), 1);
    seconds(0.2f);
    EXPECT_EQ(healthLost(), 2);

    putPlayerAt(0, -8);
    const Vec3 stood = zombie.object().position();
    // After the player gets away the zombie holds its place for at least 0.45 seconds before it
    // follows.
    seconds(0.45f);
    EXPECT_EQ(zombie.object().position(), stood);
    seconds(1);
    EXPECT_LT(zombie.object().position().z, stood.z - 1);
}

TEST_F(SurvivalFight, AZombieBehindOneAtThePlayerWidensItsReach) {
    yard();
    EnemyCtrl& behind = stander(0, 5);
    // Facing the player matters, since ForwardEnemy() looks ahead. With nobody in between it is
    // false; a zombie at 1.8 makes it true and sets the reach to 2.5.
    behind.object().face(player().object().position());
    EXPECT_FALSE(behind.ForwardEnemy());
    stander(0, 1.8f);
    frames();
    EXPECT_TRUE(behind.ForwardEnemy());
    EXPECT_EQ(behind.forwardDis, 2.5f);
}

TEST_F(SurvivalFight, AZombieDiesOnceAndItsCoinPaysTwenty) {
    yard();
    const Ref<EnemyCtrl> zombie = stander(3, 5);
    // 100 - 60 leaves 40, then -20. The third blow falls on a dead zombie and must change nothing;
    // a second death could pay a second coin.
    for (const int left : {40, -20, -20}) {
        zombie->BeAttack(60);
        EXPECT_EQ(zombie->blood, left);
    }
    EXPECT_TRUE(waves()._enemyList.empty());
    // The zombie leaves the list at once, but the money comes only when its coin has arrived.
    frames(3);
    EXPECT_EQ(coins(), 0);
    seconds(2.6f);
    EXPECT_EQ(coins(), 20);
    EXPECT_FALSE(zombie);
}

TEST_F(SurvivalFight, AStaggerStopsAZombieBrieflyButNeverAnElite) {
    yard();
    EnemyCtrl& zombie = chaser(0, 12);
    EnemyCtrl& elite = chaser(12, 0, "Spares/Elite");
    zombie.BeJiangZhi();
    elite.BeJiangZhi();
    frames(3);
    EXPECT_EQ(speedOf(zombie), 0);
    EXPECT_GT(speedOf(elite), 0);
    seconds(0.4f);
    EXPECT_GT(speedOf(zombie), 0);
}

TEST_F(SurvivalFight, FlamesCostAPointEachAndDoNotProlongABurn) {
    yard("- {name: Torch, children: [{name: Fire}]}");
    EnemyCtrl& zombie = stander(0, 10);
    const SceneObject& burn = zombie.object().child("Fire");
    // A hit from Torch itself does not light the burn; one from the child named Fire does.
    zombie.object().tell(&Component::onParticleHit, named("Torch"));
    EXPECT_FALSE(burn.shown());
    for (const bool burnsOn : {true, false}) {
        zombie.object().tell(&Component::onParticleHit, named("Torch/Fire"));
        seconds(1.1f);
        // The second flame hits 1.1 seconds into the burn. If it restarted the burn, the fire
        // would still show 1.1 seconds later.
        EXPECT_EQ(burn.shown(), burnsOn);
    }
    EXPECT_EQ(zombie.blood, 97);
}

TEST_F(SurvivalFight, ADyingEliteBlastsOnlyANearPlayer) {
    // The reach of the blast lies between 3.5 and 4.5; its look and the hidden model are the same
    // either way.
    for (const auto& [away, damage] : {std::pair{3.5f, 2}, std::pair{4.5f, 0}}) {
        yard();
        EnemyCtrl& elite = chaser(0, away, "Spares/Elite");
        elite.BeAttack(100);
        seconds(1.2f);
        EXPECT_EQ(healthLost(), damage);
        EXPECT_TRUE(elite.object().child("ExplosionRoundGreen 1").shown());
        EXPECT_FALSE(elite.object().child("Model/SM_Chr_ZombieBoss_Slobber_01").shown());
    }
}

TEST_F(SurvivalFight, AnExplosionHitsTheZombiesNearThePlayerWhereverItIs) {
    yard(performer("DieBoom: {}", "Expore"));
    stander(-29, 0);
    stander(0, 5);
    // This zombie is 2 from the performer but 38 from the player, so it survives, while those at
    // 29 and 5 from the player die.
    const EnemyCtrl& beside = stander(38, 0);
    seconds(0.6f);
    EXPECT_EQ(waves()._enemyList.count(), 1);
    EXPECT_EQ(beside.blood, 100);
    EXPECT_TRUE(named("Performer").parent()->child("SmallExplosionFire").shown());
    seconds(2);
    EXPECT_FALSE(named("Performer").parent()->child("SmallExplosionFire").shown());
}

TEST_F(SurvivalFight, ARoarCallsZombiesWhateverTheCap) {
    yard(performer("GrowalCallBack: {enemyCount: 3, _go: /Spares/Zombie, paoXiaoInitEnemy: [^Sphere (2)]}",
                   "OnPaoXiao"));
    seconds(0.6f);
    EXPECT_EQ(waves()._enemyList.count(), 3);
    EXPECT_EQ(named("Sphere (2)").childCount(), 3);
    EXPECT_TRUE(findNamed("StormSpray(Clone)"));
    seconds(0.6f);
    EXPECT_FALSE(findNamed("StormSpray(Clone)"));
}

TEST_F(SurvivalFight, ARangedZombieShootsAtThePlayer) {
    yard(performer("FarEnemyCtrl: {bullect: ../Spit, bullectPos: .}", "JingYingZiBao"));
    seconds(0.6f);
    // The shot starts at x = 40 and the player is at 0, so it flies towards negative x at about
    // 11.67.
    EXPECT_NEAR(named("Spit(Clone)").get<Body>().velocity.x, -700.0f / 60, 0.01f);
    seconds(5);
    EXPECT_FALSE(findNamed("Spit(Clone)"));
}

TEST_F(SurvivalFight, ASpitterHurtsOnlyWithTheGlobsThatLand) {
    yard();
    EnemyCtrl& spitter = chaser(0, 6, "Spares/Spitter");
    // Without speed the spitter stays 6 away, so only its globs can reach the player. Its attack
    // begins at once, but health is lost only when a glob lands.
    spitter._speed = 0;
    frames();
    EXPECT_TRUE(spitter.attackPlayer);
    EXPECT_EQ(healthLost(), 0);
    seconds(1.5f);
    EXPECT_EQ(healthLost(), 1);

    // The survivor steps aside as each glob leaves the spitter's mouth.
    const auto globs = [] { return howMany<ArenaBullet>(); };
    int thrown = 0;
    float side = 1.5f;
    for (int frame = 0, seen = globs(); frame < 10 * 60; ++frame, seen = globs()) {
        frames();
        // A count above the one from before the frame means a new glob; only then does the player
        // jump to the other side, 3 units away after the first time.
        if (globs() <= seen) continue;
        ++thrown;
        putPlayerAt(side, 0);
        side = -side;
    }
    EXPECT_GE(thrown, 3);
    EXPECT_EQ(healthLost(), 1);
}

TEST_F(SurvivalFight, ABuffMarksTheSniperModesZombiesInTurnAndNoOthers) {
    yard(performer("FarEnemyCtrl: {buff: ../Mark}", "OnBuff") + "- {name: First}\n- {name: Second}");
    const EnemyCtrl& ours = stander(0, 9);
    seconds(0.6f);
    EXPECT_FALSE(ours.object().findChild("SimpleZoneRed"));
    // The event must not create the sniper mode's controller just by asking for it.
    EXPECT_EQ(howMany<GunsModeSpace::GunLvCtrl>(), 0);

    auto& sniperMode = GunsModeSpace::GunLvCtrl::Instance();
    // The controller is only needed for its list here, so its own updates are switched off.
    sniperMode.setEnabled(false);
    sniperMode._enemyList.add(named("First"));
    sniperMode._enemyList.add(named("Second"));
    // The first event marks First, the second marks Second, and the third finds both marked and
    // adds nothing.
    for (const int onSecond : {0, 1, 1}) {
        named("Performer").send("OnBuff");
        EXPECT_EQ(named("First").childCount(), 1);
        EXPECT_EQ(named("Second").childCount(), onSecond);
    }
}

TEST_F(SurvivalFight, TheRifleTakesTheNearestZombieInRangeThroughFencesButNotWalls) {
    // The rifle reaches 5, so 5.05 is just too far. A screen on layer 14 lets the shot through,
    // one on layer 0 stops it.
    const struct {
        float away;
        int screenLayer;
        bool hit;
    } cases[] = {{5, 14, true}, {5.05f, 14, false}, {5, 0, false}};
    for (const auto& c : cases) {
        yard(fmt::format("- {{layer: {}, at: [0, 1, 2], components: {{BoxCollider: {{size: [1, 3, 0.2]}}}}}}",
                         c.screenLayer));
        player().disAttack = 5;
        const EnemyCtrl& older = stander(-8, 0);
        EnemyCtrl& nearer = stander(0, c.away);
        // Agent and zombie are switched off before the position is set, because a drift of a few
        // hundredths would blur the line between 5 and 5.05.
        nearer.object().get<Agent>().setEnabled(false);
        nearer.setEnabled(false);
        nearer.object().setPosition({0, 1.15f, c.away});
        seconds(2);
        EXPECT_EQ(nearer.blood < 100, c.hit) << c.away << " behind layer " << c.screenLayer;
        EXPECT_EQ(older.blood, 100);
    }
}

TEST_F(SurvivalFight, TheStickMovesThePlayerTwiceAsFarInABreak) {
    yard();
    Pointer thumb;
    thumb.position = the<Joystick>().pointFor({0.3f, -0.4f});
    the<Joystick>().onPointerDown(thumb);
    for (const bool inBreak : {false, true}) {
        putPlayerAt(0, 0);
        player().PrepareMove(inBreak);
        seconds(0.25f);
        // The stick is pushed halfway, as (0.3, -0.4) has length 0.5, and the speed shrinks with
        // it. In a quarter of a second a break covers what normally takes half a second.
        const Vec3 expected = Vec3(0.3f, 0, -0.4f) * player().speedMove * (inBreak ? 0.5f : 0.25f) + kUp * 1.15f;
        EXPECT_LT(distance(player().object().position(), expected), 0.01f);
    }
}

TEST_F(SurvivalFight, ThePlayerGetsUpAfterEveryDeathThoughOnlyThreeAreShown) {
    yard();
    for (const char* lives : {"X2", "X1", "X0", "X0"}) {
        player().BeAttack(1000);
        seconds(1.9f);
        // A blow to a player who is already down must not cost another life. Health is still 0
        // after 1.9 seconds and full after 2.1.
        player().BeAttack(1000);
        EXPECT_EQ(player().hp, 0);
        EXPECT_EQ(textOf("LifeNums"), lives);
        seconds(0.2f);
        EXPECT_EQ(healthLost(), 0);
    }
    // The shown deaths stop at 3, while the waves go on counting and reach 4.
    EXPECT_EQ(player().dieNumbs, 3);
    EXPECT_EQ(waves().life, 4);
}

}  // namespace
