/*
 * Fires the arena's weapons one at a time at zombies that are set up by hand, and checks whom each
 * shot hurts and when it ends. fire() takes a row of the player's weapon table, loads a bullet and
 * launches it along +z, while block() puts a box of a chosen layer in its way. damageTo() and
 * healthLost() then tell what was hit. A Ref to a missile or a sentry turns false when the object
 * is gone, which is how the tests see it leave.
 */
#include "engine/physics/collider.h"
#include "game/modes/arena/virud/bullet.h"
#include "game/modes/arena/virud/guided_missile.h"
#include "game/modes/arena/virud/intercept.h"
#include "game/modes/arena/virud/sentry.h"
#include "support/virud_yard.h"

namespace {

class VirudWeapons : public VirudYard {
protected:
    // These values index player().atkCtrl, so their order must follow the rows of that table.
    enum Row { kRifle, kGatling, kShotgun, kPlasma, kLaser, kRockets };

    /// One bullet of that row, from the player along +z.
    static SceneObject& fire(int row) {
        const AtkBullectCtrl& weapon = player().atkCtrl[row];
        SceneObject& bullet = weapon.load({0, 1.15f, 0});
        weapon.launch(bullet, {0, 1.15f, 10});
        return bullet;
    }
    static std::string block(int layer, float z) {
        return fmt::format("- {{layer: {}, at: [0, 1, {}], components: {{BoxCollider: {{size: [2, 2, 1]}}}}}}\n", layer,
                           z);
    }
    static List<Ref<MorvixProjectileScript>> bullets() { return findAllInScene<MorvixProjectileScript>(); }
};

TEST_F(VirudWeapons, NoShippedBulletIsFastEnoughToSkipAZombie) {
    yard();
    for (const AtkBullectCtrl& weapon : player().atkCtrl) {
        // The way covered in one step may be at most the bullet's diameter plus 0.2. A longer one
        // could put the bullet before a zombie in one frame and behind it in the next, with no
        // contact between.
        const float step = weapon.bullectSpeed * 1000 / 60 / 60;
        EXPECT_LE(step, 2 * weapon.bullect->get<SphereCollider>().radius + 0.2f) << weapon.bullectInfo;
    }
}

TEST_F(VirudWeapons, ABulletHitsTheFirstZombieOrThoseRoundItOrAllInItsWay) {
    // A box of layer 14 lets the rifle and plasma shots through, while one of layer 0 stops the
    // rifle but not the laser.
    const struct {
        Row row;
        int obstacleLayer;
        std::array<bool, 3> hurts;  // The first, one beside it, and one far behind it.
    } cases[] = {{kRifle, 14, {true, false, false}},
                 {kRifle, 0, {false, false, false}},
                 {kPlasma, 14, {true, true, false}},
                 {kLaser, 0, {true, false, true}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("row {}, layer {}", static_cast<int>(c.row), c.obstacleLayer));
        yard(block(c.obstacleLayer, 3));
        const std::array zombies{&stander(0, 7), &stander(2.5f, 7), &stander(0, 11)};
        fire(c.row);
        seconds(1);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(damageTo(*zombies[i]) > 0, c.hurts[i]) << i;
        // A zombie caught beside the first takes the full damage, not a share that falls with
        // distance.
        EXPECT_EQ(damageTo(*zombies[1]), c.hurts[1] ? damageTo(*zombies[0]) : 0);
        EXPECT_TRUE(bullets().empty());
    }
}

TEST_F(VirudWeapons, AnEnemysBulletPassesZombiesAndLightCoverAndHurtsThePlayer) {
    yard(block(17, 3));
    const Zombie& inTheWay = stander(0, 6);
    const AtkBullectCtrl& weapon = player().atkCtrl[kRifle];
    SceneObject& bullet = weapon.load({0, 1.15f, 9});
    // Set between load and launch, so the bullet already counts as an enemy's when it starts to
    // move.
    bullet.get<MorvixProjectileScript>().isPlayerBullect = false;
    weapon.launch(bullet, player().object().position());
    seconds(1);
    EXPECT_EQ(damageTo(inTheWay), 0);
    EXPECT_EQ(healthLost(), weapon.atkDamage);
}

TEST_F(VirudWeapons, AShotgunFansAllItsPelletsOutAtOnce) {
    yard();
    player().atkCtrl[kShotgun].shotGunConfig = {.horCount = 6, .horCountDis = 1, .verCount = 1};
    player().equip(WeaponsType::霰弹枪);
    stander(0, 7);
    ASSERT_TRUE(runUntil([] { return !bullets().empty(); }, 1));
    ASSERT_EQ(bullets().count(), 6);
    for (int i = 0; i < 6; ++i) {
        const Vec3 heading = bullets()[i]->object().forward();
        // Scales each heading to ten units ahead, where pellet i should be at x = i - 2: from -2
        // to 3, one apart.
        EXPECT_NEAR(10 * heading.x / heading.z, static_cast<float>(i - 2), 0.5f);
    }
}

TEST_F(VirudWeapons, TheRingIsEvenAndTheSpiralsFireFourTurns) {
    yard();
    named("Skill_DanMu_01").show();
    ASSERT_EQ(bullets().count(), 24);
    // Twenty-four bullets at 15 degrees make a full turn, and 0.999 allows each to be about 2.5
    // degrees off.
    for (int i = 0; i < 24; ++i)
        EXPECT_GT(dot(bullets()[i]->object().forward(), fromYaw(15.0f * static_cast<float>(i)) * kForward), 0.999f);
    seconds(2);
    named("Skill_DanMu_02").show();
    seconds(0.45f);
    // The ring's bullets are gone by now and the spirals have not begun, so the hundred counted
    // below all belong to the spirals.
    EXPECT_TRUE(bullets().empty());
    seconds(1);
    EXPECT_EQ(bullets().count(), 4 * 25);
}

TEST_F(VirudWeapons, AMissileTurnsToTheOldestZombieAndBlastsThoseRoundIt) {
    yard(block(14, 4));
    const Zombie& oldest = stander(20, 20);
    const Zombie& beside = stander(20, 22);
    const Zombie& nearest = stander(-5, 10);
    const Ref<PlayerMissile> missile = fire(kRockets).get<PlayerMissile>();
    seconds(0.4f);
    // The missile flies straight at first and has not yet turned towards any zombie.
    EXPECT_NEAR(missile->object().position().x, 0, 0.001f);
    ASSERT_TRUE(runUntil([] { return !!findNamed("MissileBurst(Clone)"); }, 2));
    EXPECT_EQ(damageTo(oldest), 100);
    EXPECT_EQ(damageTo(beside), 100);
    // This one stands much closer to the player, which shows that age and not distance picks the
    // target.
    EXPECT_EQ(damageTo(nearest), 0);
    // The missile may outlast its burst for a moment, but not by more than this.
    seconds(1.1f);
    EXPECT_FALSE(missile);
}

TEST_F(VirudWeapons, AMissileThatMeetsNothingEndsWithoutAnExplosion) {
    yard();
    const Ref<SceneObject> missile = fire(kRockets);
    EXPECT_FALSE(runUntil([] { return !!findNamed("MissileBurst(Clone)"); }, 4.5f));
    EXPECT_FALSE(missile);
}

TEST(Intercept, IsTheFirstMeetingOrElseWhereTheTargetIs) {
    const struct {
        float speed;
        Vec3 velocity, meeting;
    } cases[] = {
        {5, {0, 0, 0}, {0, 0, 12}},  // It stands,
        {5, {3, 0, 0}, {9, 0, 12}},  // crosses,
        {2, {0, 0, -2}, {0, 0, 6}},  // comes as fast as the shot,
        {1, {0, 0, -3}, {0, 0, 3}},  // comes faster,
        {2, {0, 0, 2}, {0, 0, 12}},  // flees,
        {2, {5, 0, 0}, {0, 0, 12}},  // or crosses too fast.
    };
    // In the crossing case the shot covers 5t while the target is at (3t, 12), so 25t² = 9t² + 144
    // and t = 3, which gives x = 9. The target that comes faster could be met at z = 3 and again
    // at -6 after passing, and the earlier meeting counts.
    for (const auto& c : cases) {
        EXPECT_LT(distance(interceptPoint(Vec3(0), c.speed, {0, 0, 12}, c.velocity), c.meeting), 0.001f) << c.speed;
    }
}

TEST_F(VirudWeapons, ASentryRisesFiresAtTheOldestZombieInRangeAndLeaves) {
    yard();
    const Zombie& tooFar = stander(0, 16);
    Zombie& oldest = stander(9, 2);
    const Zombie& nearest = stander(-4, 2);
    // Enough blood to outlast the sentry's whole stay, so that it has no reason to turn to another
    // zombie.
    oldest.blood = 100000;
    player().TowerHelp();
    const Ref<ZiroruVirudSpace::ShaoPaoFire> sentry = findInScene<ZiroruVirudSpace::ShaoPaoFire>();
    seconds(3);
    EXPECT_LT(distance(sentry->object().position(), Vec3(0, 0.65f, 2)), 0.01f);
    // While it rises it must not fire; the shots come during keepTime, after which it has 2.8
    // seconds to leave.
    EXPECT_EQ(oldest.blood, 100000);
    seconds(sentry->keepTime);
    EXPECT_LT(oldest.blood, 99000);
    EXPECT_EQ(damageTo(tooFar) + damageTo(nearest), 0);
    seconds(2.8f);
    EXPECT_FALSE(sentry);
}

}  // namespace
