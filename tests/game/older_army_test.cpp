/*
 * Stages units of the older army against a hero and checks how they approach, shoot, take damage
 * and die as simulated time passes. A test builds its scene with deploy() or stage(), adds units
 * with call() or clone(), lets seconds() or frames() run, and then reads positions, healthLost(),
 * the shared enemyList or the unit's own fields. Damage is sent as the message BeAttack, so it
 * takes the same route for units and for the Witness that records it. The waits are placed just
 * before and just after an expected event, so a changed period shows up as a failure.
 */
#include "support/older_army.h"

#include "engine/animation/animator.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "game/core/target_tag.h"
#include "game/world/first_generation/loose_parts.h"
#include "game/world/first_generation/prototype_soldier.h"
#include "game/world/first_generation/soldiers.h"
#include "game/world/first_generation/spawners.h"
#include "game/world/first_generation/tank.h"
#include "game/world/first_generation/vehicles.h"

namespace {

/// Notes what is done to it.
struct Witness : Component {
    // A list rather than a sum, because a hit can carry a damage of 0, as the tank's shell on the
    // hero does, and must still be counted.
    List<int> hits;
    int breaks = 0;

    void BeAttack(int damage) { hits.push_back(damage); }
    void Broken() { ++breaks; }
    // The two methods are reached as messages by name, so they have to be listed here; the tests
    // also call define<Witness>() before a scene text names the component.
    static void describe(Description<Witness>& d) { OPERATIONS(d, BeAttack, Broken); }
};

// Reads the width of the health bar, which is the x scale of its Fill child: a soldier who has
// taken 60 shows 40.
float fillOf(const SceneObject& unit) {
    return unit.child("HealthBar/Fill").localScale().x;
}

// Leaves height out, so a helicopter 50 up and 110 away counts as 110. The game manager's player
// must be set.
float groundRange(const Component& unit) {
    return length(flat(unit.object().position() - GameManager::Instance().player->position()));
}

TEST_F(OlderArmy, TheSpawnerTopsUpFourKindsBehindTheCameraAndOnlyHelicoptersForAFlyer) {
    deploy(kSpawner);
    // Health enough for the hero to outlast the whole army over the long waits.
    record().HP = record().defcultHP = 10000;
    const auto& lists = the<BornEnemySystem>().enemysInfo;
    seconds(6);
    EXPECT_EQ(howMany<Enemy>(), 0) << "not wanted";

    record().playerCirLv = 2;
    // The tank's arrival marks the group as complete. Four kinds make up five units, so one kind
    // comes twice.
    ASSERT_TRUE(runUntil([&] { return !lists.tankeList.empty(); }, 4.5f));
    EXPECT_EQ(howMany<Enemy>(), 5);
    EXPECT_LT(distance(flat(lists.normalEnemyList[0]->position()), Vec3(10, 0, -27)), 1.5f);
    EXPECT_LT(distance(flat(lists.armoredCarList[0]->position()), Vec3(10, 0, -37)), 1.5f);
    EXPECT_LT(distance(lists.armoredHelicopterList[0]->position(), Vec3(10, 6, -127)), 0.01f);
    seconds(8);
    EXPECT_EQ(state().enemyList.count(), 5);
    EXPECT_GT(healthLost(), 50);

    for (const Ref<SceneObject> unit : state().enemyList) unit->send("BeAttack", 100);
    state().isFly = true;
    seconds(5.5f);
    // Both counters are summed to check them at once: the five units just killed by plain messages
    // bring the player neither.
    EXPECT_EQ(record().playerExp + record().playerCirValue, 0);
    EXPECT_EQ(howMany<Enemy>(), 1);
    EXPECT_EQ(lists.armoredHelicopterList.count(), 1);
    // Back on foot, the group fills up to five again around the helicopter that came during the
    // flight.
    state().isFly = false;
    seconds(5.5f);
    EXPECT_EQ(state().enemyList.count(), 5);
}

TEST_F(OlderArmy, TheSpawnerFeelsItsWayToTheGroundOrSendsNobody) {
    deploy(kSpawner);
    record().playerCirLv = 1;
    SceneObject& camera = *findTagged("MainCamera");
    // Nothing may appear for a camera out here, even after a wait of 3.2 s.
    camera.setPosition({-500, 3, 0});
    seconds(3.2f);
    EXPECT_EQ(howMany<Enemy>(), 0);
    camera.setPosition({99.5f, 3, 60});
    const auto& soldiers = the<BornEnemySystem>().enemysInfo.normalEnemyList;
    // The short limit of 0.1 s pins how soon a soldier follows once the camera has moved to a
    // usable spot.
    ASSERT_TRUE(runUntil([&] { return !soldiers.empty(); }, 0.1f));
    EXPECT_NEAR(soldiers[0]->position().z, 10, 1);
}

TEST_F(OlderArmy, ASoldierRunsInToHisOwnDistanceAndHurtsOnceASecond) {
    deploy();
    auto& soldier = call<NormalEnemyCtrl>("Soldier", {0, 0, 50});
    // Fixes the offset of his halting distance, so that the range checked below is known.
    soldier.randomFitDis = -5;
    // His stance is not set by this test, so the expected height follows whichever one he has.
    EXPECT_EQ(soldier.object().get<ArticalTag>().PosUIOff.y,
              soldier.enemyFitType == Infantry::EnemyFitType::蹲下 ? 0.5f : 1);
    seconds(1.1f);
    EXPECT_NEAR(soldier.anima->number("Speed"), 0.815f, 0.001f);
    seconds(9);
    // Accepts 12 to 17: he halts in the tick that first finds him within 17, and may have run some
    // metres past it by then.
    EXPECT_NEAR(groundRange(soldier), 14.5f, 2.5f) << "within a tick's run of 17";
    const int before = healthLost();
    seconds(6);
    EXPECT_EQ(healthLost() - before, 5) << "every third of his clip's events";

    const float post = soldier.object().position().z;
    hero().setPosition({0, 1, -30});
    seconds(2.2f);
    EXPECT_LT(soldier.object().position().z, post - 4) << "he sets off in the tick that sees the hero gone";
}

TEST_F(OlderArmy, ASoldierFallsByHisStanceAndIsGoneFourSecondsLater) {
    using enum Infantry::EnemyFitType;
    deploy();
    // The stance matters only for a soldier who is near: 蹲下 at 10 falls with type 3, but at 60
    // with type 1, just like one who is 站立.
    for (const auto& [stance, range, dieType] : {std::tuple{蹲下, 10, 3}, {站立, 10, 1}, {蹲下, 60, 1}}) {
        // Held as a Ref, which turns false when the object goes; a plain reference could not be
        // asked after that.
        const Ref<NormalEnemyCtrl> soldier = call<NormalEnemyCtrl>("Soldier", {0, 0, range});
        soldier->enemyFitType = stance;
        seconds(1.5f);
        soldier->object().send("BeAttack", 60);
        EXPECT_FLOAT_EQ(fillOf(soldier->object()), 40);
        // The second 60 exceeds the 40 that are left and kills him. He leaves enemyList at once,
        // although his object stays for about four seconds and must do no more harm in that time.
        soldier->object().send("BeAttack", 60);
        EXPECT_EQ(soldier->anima->number("DieType"), dieType);
        EXPECT_TRUE(state().enemyList.empty());
        const int before = healthLost();
        seconds(3.9f);
        EXPECT_TRUE(soldier);
        seconds(0.2f);
        EXPECT_FALSE(soldier);
        EXPECT_EQ(healthLost(), before);
    }
}

TEST_F(OlderArmy, SomeKindsDestroyThemselvesWhenTheHeroFliesFarAway) {
    deploy();
    state().isFly = true;
    hero().setPosition({0, 80, 0});
    const std::map<std::string, bool> stays{
        {"Soldier", false}, {"Car", false}, {"Tank", false}, {"RocketSoldier", true}, {"Helicopter", true}};
    for (const auto& [kind, expected] : stays) {
        const Ref<SceneObject> unit = clone(named("Barracks").child(kind), Vec3(0, 0, 10));
        seconds(5.2f);
        EXPECT_EQ(static_cast<bool>(unit), expected) << kind;
    }
    // The map walks the kinds by name, so the tank comes last, and this check runs 5.2 s after it
    // was placed. Whatever its end left behind must be gone by then.
    EXPECT_FALSE(findNamed("Explo") || findNamed("Blast(Clone)")) << "the explosions are cleared away";
}

TEST_F(OlderArmy, TheRocketSoldierFiresUntilHeDiesAndThenStaysWhereHeIs) {
    deploy();
    auto& soldier = call<RPGEnemyCtrl>("RocketSoldier", {0, 0, 60});
    seconds(3);
    // Rockets stay children of this transform, so the child count tells how many he has fired.
    const int rockets = soldier.rPGBullectTrans->childCount();
    EXPECT_GT(rockets, 2);
    soldier.object().send("BeAttack", 100);
    const Vec3 place = soldier.object().position();
    seconds(6);
    // Reading him here relies on his object outlasting his death by six seconds, unlike that of
    // the ordinary soldier.
    EXPECT_EQ(soldier.object().position(), place);
    EXPECT_EQ(soldier.rPGBullectTrans->childCount(), rockets);
    EXPECT_TRUE(state().enemyList.empty());
}

TEST_F(OlderArmy, ARocketSoldierInRangeSlowsToAStandAndStaysThere) {
    deploy();
    Animator& animator = *call<RPGEnemyCtrl>("RocketSoldier", {0, 0, 20}).anima;
    animator.setNumber("Speed", 0.15f);
    frames();
    // The value falls by 0.1 a second and stops at zero: 0.15, 0.05, 0 and 0 again, where plain
    // subtraction would go on to -0.05.
    for (const float speed : {0.05f, 0.0f, 0.0f}) {
        seconds(1);
        EXPECT_NEAR(animator.number("Speed"), speed, 1e-6f);
    }
}

TEST_F(OlderArmy, ThePrototypeWakesWhenHitShootsBulletsAndReturnsAfterTenSeconds) {
    deploy();
    hero().setPosition({0, 0.5f, 0});
    auto& soldier = call<EnemyCtrl>("Prototype", {0, 0, 14});
    seconds(4);
    EXPECT_NEAR(groundRange(soldier), 14, 0.1f);
    soldier.object().send("BeAttack", 20);
    EXPECT_EQ(fillOf(soldier.object()), 30);
    seconds(5);
    EXPECT_LE(groundRange(soldier), 6);
    EXPECT_GT(healthLost(), 0);

    // More than he has left, yet HP reads exactly 0. The same object comes back to life, so the
    // reference stays good throughout.
    soldier.object().send("BeAttack", 99);
    seconds(9.9f);
    EXPECT_EQ(soldier.HP, 0);
    seconds(0.2f);
    EXPECT_EQ(soldier.HP, 100);
    EXPECT_EQ(fillOf(soldier.object()), 100);
}

TEST_F(OlderArmy, TheCarDrivesInToThirtyOnlyFromFortyFiveAndFiresInBursts) {
    // Setting off and halting have different limits. From 44 the car stays put, from 47 it sets
    // off and then drives on to 30, well past the limit that started it.
    for (const auto& [from, to] : {std::pair{44, 44}, {47, 30}, {70, 30}}) {
        deploy();
        auto& car = call<ArmoredCarEnemyCtrl>("Car", {0, 0, from});
        seconds(7);
        EXPECT_NEAR(groundRange(car), to, 0.7f) << from;
    }
    deploy();
    call<ArmoredCarEnemyCtrl>("Car", {0, 0, 20});
    // No harm in the first 1.7 s; a burst then costs 12 to 18 health by 4.2 s, and the gun is
    // hidden again at that moment.
    seconds(1.7f);
    EXPECT_EQ(healthLost(), 0);
    seconds(2.5f);
    EXPECT_NEAR(healthLost(), 15, 3);
    EXPECT_FALSE(named("Car(Clone)/Gun").shown());
}

TEST_F(OlderArmy, TheHelicopterKeepsItsHeightAndFliesInOnlyFromBeyondItsRange) {
    // Its limit for setting off lies between 110 and 130, and once under way it flies on to 40.
    // The narrow tolerance means that it must stop right there.
    for (const auto& [from, to] : {std::pair{110, 110}, {130, 40}}) {
        deploy();
        auto& helicopter = call<ArmoredHelicopterEnemyCtrl>("Helicopter", {0, 50, from});
        seconds(5.7f);
        EXPECT_NEAR(groundRange(helicopter), to, 0.01f);
        EXPECT_EQ(helicopter.object().position().y, 50);
        EXPECT_GT(healthLost(), 20);
    }
}

TEST_F(OlderArmy, UnitsThatTouchMayOnlyBeShovedSideways) {
    deploy();
    const Body& car = call<Enemy>("Car", {0, 0, 20}).object().get<Body>();
    SceneObject& other = createObject("Other");
    other.setTag("Enemy");
    other.setPosition({1.4f, 1, 20});
    other.add<BoxCollider>();
    // Without gravity the other body stays level with the car, so the contact lasts until it is
    // removed.
    other.add<Body>().gravity = false;
    frames();
    EXPECT_EQ(car.frozen.freeToMove(), Vec3(1, 0, 0));
    other.remove();
    // The contact has to end before the car is fully frozen again, hence the extra frame.
    frames(2);
    EXPECT_EQ(car.frozen, Frozen::everything);
}

class OlderTank : public OlderArmy {
protected:
    // Witness is defined before deploy(), as the extra scene text may name it, and added to the
    // hero afterwards, when there is one. Each call stages a new scene, so references from an
    // earlier call must not be used again.
    TankVehicle& tankAt(float z, const std::string& more = "") {
        define<Witness>();
        deploy(more);
        hero().setPosition({0, 0.3f, 0});
        hero().add<Witness>();
        return call<TankVehicle>("Tank", {0, 0, z});
    }
    static const List<int>& hitsOnHero() { return hero().get<Witness>().hits; }
};

TEST_F(OlderTank, ItShellsAHeroWithinItsRangeAndConeEveryFourAndAHalfSeconds) {
    for (const auto& [range, offAxis, fires] : {std::tuple{9, 0, true}, {9, 7, true}, {9, 8, false}, {12, 0, false}}) {
        // Run for its scene and its hero; the tank itself goes, to leave room for the one placed
        // next.
        tankAt(-40).object().remove();
        // Swings the place around the hero while the tank keeps its heading, so the hero ends up
        // offAxis degrees off its axis. The cone's edge lies between 7 and 8 degrees.
        const Vec3 place = fromYaw(offAxis) * Vec3(0, 0, -range) + kUp * 0.3f;
        EXPECT_EQ(call<TankVehicle>("Tank", place).bullect->shown(), fires) << range << " at " << offAxis;
    }
    TankVehicle& tank = tankAt(-9);
    seconds(0.6f);
    EXPECT_EQ(hitsOnHero(), List<int>{0});
    // Now 4.9 s in, still one hit; at 5.2 s there are two, which brackets the period of four and a
    // half seconds.
    seconds(4.3f);
    EXPECT_EQ(hitsOnHero().count(), 1);
    seconds(0.3f);
    EXPECT_EQ(hitsOnHero().count(), 2);

    EXPECT_TRUE(hero().child("PaoDanExpo").shown());
    tank.object().send("BeAttack", 100);
    frames();
    EXPECT_FALSE(hero().child("PaoDanExpo").shown()) << "the impact goes with the tank";
}

TEST_F(OlderTank, ItsShellsBurstOnWallsAndBreakBuildingsUntilItLosesTrack) {
    for (const auto& [tag, breaks] : {std::pair{"Wall", 0}, {"BuildingCanBroken", 1}}) {
        tankAt(-9, fmt::format("- {{name: Cover, tag: {}, at: [0, 1, -3], components: {{Witness: {{}}, "
                               "BoxCollider: {{size: [4, 6, 1]}}}}}}",
                               tag));
        // The cover is 1 deep around z = -3, so its face toward the tank lies at -3.5, where the
        // shell must burst.
        EXPECT_NEAR(findNamed("PaoDanExpo(Clone)")->position().z, -3.5f, 0.01f);
        // Time enough for a second shell, yet the building is broken just once.
        seconds(9);
        EXPECT_EQ(named("Cover").get<Witness>().breaks, breaks);
        EXPECT_TRUE(hitsOnHero().empty());
    }
}

TEST_F(OlderTank, ItFollowsAfterTwoSecondsUnlessAVehicleIsInTheWay) {
    TankVehicle& tank = tankAt(-45);
    seconds(1.9f);
    EXPECT_NEAR(groundRange(tank), 45, 0.01f);
    seconds(5);
    EXPECT_NEAR(groundRange(tank), 30, 0.5f);

    // The parked vehicle lets the tank advance about 2 m, where it otherwise covers 15.
    TankVehicle& blocked = tankAt(-45, R"(
- {tag: Vehicle, at: [0, 1, -40], components: {BoxCollider: {}, Body: {kinematic: true}}}
)");
    seconds(7);
    EXPECT_NEAR(groundRange(blocked), 43, 0.5f);
}

TEST_F(OlderTank, ItShowsItsDamageAndLeavesItsExplosionBehind) {
    const Ref<SceneObject> tank = tankAt(20).object();
    // The damage adds up to 29, 30 and 60: smoke starts at exactly 30, fire somewhere after that
    // and by 60.
    for (const auto& [damage, smoke, fire] : {std::tuple{29, false, false}, {1, true, false}, {30, true, true}}) {
        tank->send("BeAttack", damage);
        EXPECT_EQ(tank->child("Expore/Smoke").shown(), smoke);
        EXPECT_EQ(tank->child("Expore/Fire").shown(), fire);
    }
    tank->send("BeAttack", 40);
    // The hit before brought the total to 100, which destroys a tank, so this one strikes a unit
    // that is already beaten.
    tank->send("BeAttack", 40);
    seconds(4);
    EXPECT_FALSE(tank);
    EXPECT_TRUE(findNamed("Explo"));
    EXPECT_TRUE(state().enemyList.empty());
}

TEST_F(OlderTank, TheBarrelPitchesTowardTheHeroWithinItsLimits) {
    deploy("- {name: Barrel, components: {TankVer: {rotateCircumscribes: [5, 30]}}}");
    // The aim is at a height of 1, ten metres away. From 4.64 that is atan(3.64 / 10) = 20
    // degrees; from 1 it is 0, raised to 5; from 20 it is about 62, cut to 30.
    for (const auto& [height, pitch] : {std::pair{1.0f, 5.0f}, {4.64f, 20.0f}, {20.0f, 30.0f}}) {
        named("Barrel").setPosition({10, height, 0});
        named("Barrel").send("RotateY");
        EXPECT_LT(distance(named("Barrel").localAngles(), Vec3(pitch, 0, 0)), 0.1f);
    }
}

TEST_F(OlderArmy, OnlyAThrownMuzzleHurtsAndOnlyVehicles) {
    define<Witness>();
    const std::tuple<const char*, const char*, List<int>> cases[] = {
        {"坦克炮口, isFit: true", "Vehicle", {150}},
        {"坦克炮口, isFit: true", "Enemy", {}},
        {"坦克炮口", "Vehicle", {}},
        {"电线杆, isFit: true", "Vehicle", {}},
    };
    for (const auto& [prop, tag, hits] : cases) {
        // Neither object is given a place, so they overlap from the start. Doubled braces are
        // literal ones to fmt.
        stage(fmt::format(R"(
- {{components: {{ArticlesTag: {{articlesType: {}}}, BoxCollider: {{trigger: true}}, Body: {{kinematic: true}}}}}}
- {{tag: {}, components: {{Witness: {{}}, BoxCollider: {{}}}}}})",
                          prop, tag));
        frames(3);
        EXPECT_EQ(the<Witness>().hits, hits) << prop << " on " << tag;
    }
}

TEST_F(OlderArmy, TheRagdollSwitchStopsAndRestartsTheAnimatorAndLeavesTheColliderOff) {
    stage(R"(
- name: Figure
  components: {BaseEnemy: {}, BoxCollider: {}, Animator: {graph: {states: {Idle: none}}}}
)");
    for (const auto& [operation, animated] : {std::pair{"EnableRagdoll", false}, {"DisableRagdoll", true}}) {
        named("Figure").send(operation);
        // The switch takes effect with the next frame, so right after the message the animator
        // must still be in its former state.
        EXPECT_NE(the<Animator>().enabled(), animated);
        frames();
        EXPECT_EQ(the<Animator>().enabled(), animated);
        EXPECT_FALSE(the<Collider>().enabled());
    }
}

}  // namespace
