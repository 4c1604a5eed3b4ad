/*
 * Drives the hero's older skill component and its drones against units of the older army. A test
 * of OlderSkills first calls arm(), which puts a fully equipped fighter in the hero's place, then
 * writes the aim into the shared state, triggers a skill by a direct call and lets time pass.
 * OlderDrone leaves the fighter out and works the drone slots alone, through messages to the
 * object that holds them. Targets, the laser flag and the list of drones live in that shared
 * state, where skills, drones and enemies meet.
 */
#include "engine/animation/animator.h"
#include "game/combat/gun.h"
#include "game/combat/shots/rocket.h"
#include "game/combat/skills/black_hole.h"
#include "game/world/first_generation/hero/drone.h"
#include "game/world/first_generation/hero/drone_slots.h"
#include "game/world/first_generation/hero/skills.h"
#include "game/world/first_generation/soldiers.h"
#include "game/world/first_generation/spawners.h"
#include "support/older_army.h"

namespace {

/// The older army, and at the origin a fighter with the shipped kit under the older skill component.
class OlderSkills : public OlderArmy {
protected:
    // Extra scene text goes after the fighter's own. The component lines replace the shipped skill
    // component with the older one and wire it to parts of the same kit.
    void arm(const std::string& more = "") {
        deploy(R"(
- name: Fighter
  use: [models/figures/hero, templates/combat/skill_kit]
  components:
    Animator: {graph: animations/graphs/main_hero}
    LayerVariant: {name: city}
    BaseMonoManager.PlayerSkillCtrlBase: remove
    PlayerSkillCtrl:
      projectileActor: ./Kit/Gun
      fitDefault: 4
      rocletInfo: {rocket: templates/combat/shots/rocket, rocketMovePosList: [./Kit/Racks/Left, ./Kit/Racks/Right]}
      rebortClass:
        rebort: [templates/combat/drone]
        rebortBornGroup: ./Kit/Hangar
        liaoJiTrans: [{liaoJiTran: ^WingLeft}, {liaoJiTran: ^WingRight}]
        fireList: [^CyanBolt]
      giftSkillInfo:
        - {skillType: 超级强化, skillObject: ./Kit/Aura}
        - {skillType: 元气弹, skillObject: templates/combat/skills/energy_ball, skillInitTrans: ./Kit/BallRest}
        - {skillType: 回血, skillObject: ./Kit/Spares/Healing, skillInitTrans: ./Kit/Racks}
        - {skillType: 超级激光, skillObject: ./Kit/SuperLaser}
        - {skillType: 黑洞, skillObject: templates/combat/skills/black_hole}
)" + more);
        // The deployed hero makes way, and the fighter must be named as the player in his stead,
        // so that units find the right one.
        named("Hero").remove();
        state().player = named("Fighter");
        record().HP = record().defcultHP = 10000;
    }

    static PlayerSkillCtrl& skills() { return the<PlayerSkillCtrl>(); }
    // Writes target and flag together, as a press needs a lock to fire. Nothing here clears them,
    // so a later call simply replaces the target.
    static void lockOn(const Component& unit) {
        state().outPos = unit.object();
        state().isLoackEnemy = true;
    }
    static int wingmen() { return state().liaoJiList.count(); }
    // There must be at least one drone in the list.
    static WingmanDrone& firstDrone() { return state().liaoJiList[0]->get<WingmanDrone>(); }
};

TEST_F(OlderSkills, APressFiresOnlyAtALockedTargetAndTheGatlingGoesOnUntilItIsLetGo) {
    arm();
    const Enemy& soldier = call<Enemy>("Soldier", {6, 0, 12});
    skills().OnPutingFireOn();
    EXPECT_FALSE(skills().projectileActor->firing);
    lockOn(soldier);
    skills().OnPutingFireOn();
    EXPECT_TRUE(runUntil([&] { return soldier.HP == 0; }, 4));
    skills().OnPutingFireOff();
    EXPECT_FALSE(skills().projectileActor->firing);

    const Enemy& another = call<Enemy>("Soldier", {-6, 0, 12});
    lockOn(another);
    // The laser does its harm without the gun, which must stay silent even though the fire button
    // is down.
    skills().normalSkillType = NormalSkillType::激光;
    skills().OnPutingFireOn();
    seconds(1.2f);
    EXPECT_LT(another.HP, 100);
    EXPECT_FALSE(skills().projectileActor->firing);
}

TEST_F(OlderSkills, ASalvoNeedsArmourComesOnceAPeriodAndTakesTheLatestTarget) {
    arm();
    lockOn(call<Enemy>("Soldier", {0, 0, 15}));
    skills().OnFeiDanSkill();
    EXPECT_EQ(howMany<RocketMoce>(), 0);
    seconds(1.1f);

    lockOn(call<Enemy>("Tank", {20, 0, 15}));
    skills().OnFeiDanSkill();
    // Falls within the period of the press before and adds nothing: the two rockets are one from
    // each rack, not four.
    skills().OnFeiDanSkill();
    EXPECT_EQ(howMany<RocketMoce>(), 2);
    const Ref<Enemy> car = call<Enemy>("Car", {-20, 0, 15});
    // The rockets are already on their way to the tank at x = 20 and must turn to the car at x =
    // -20.
    lockOn(*car);
    // A destroyed car makes the Ref false, so that is asked first; its health could not be read
    // any more.
    EXPECT_TRUE(runUntil([&] { return !car || car->HP < 100; }, 4));
}

TEST_F(OlderSkills, TheSuperPowerHoldsTheFireUntilItIsReleased) {
    arm();
    lockOn(call<Enemy>("Soldier", {0, 0, 15}));
    skills().OnGiftSuperPower();
    // The press is held back, not lost: once the power is released, the gun starts without another
    // press.
    skills().OnPutingFireOn();
    seconds(12);
    EXPECT_FALSE(skills().projectileActor->firing);
    hero().send("GiftSuperPowerExcit");
    seconds(1);
    EXPECT_TRUE(skills().projectileActor->firing);
}

TEST_F(OlderSkills, ABallIsHeldUntilTheNextUseThrowsItWhereItWasAimed) {
    arm();
    state().outPoint = {50, 0, 0};
    skills().OnGiftAirburstBomb();
    // The next use puts a new ball into yuanQidan, so the first one has to be remembered here.
    const Ref<SceneObject> first = skills().yuanQidan;
    seconds(3);
    EXPECT_TRUE(first->parent());

    // Aims elsewhere before the throw. The first ball must still fly toward +x, where it was
    // aimed, and the fighter keeps his yaw of 90 degrees.
    state().outPoint = {0, 0, -120};
    skills().OnGiftAirburstBomb();
    seconds(0.5f);
    EXPECT_GT(first->position().x, 5);
    EXPECT_TRUE(skills().yuanQidan->parent());
    EXPECT_NEAR(hero().angles().y, 90, 0.1f) << "too far a point turns nobody";
}

TEST_F(OlderSkills, ASecondLaserBurnsTheSameTimeTwiceAsFast) {
    arm();
    skills().InitSuperLayzerSkill();
    seconds(2);
    EXPECT_EQ(hero().get<Animator>().speed, 0);
    skills().InitSuperLayzerSkill();
    // The second laser started at 2 s, so both must end between 7 and 7.4 s after the first began.
    // The fighter's animator stands still until then.
    seconds(5);
    EXPECT_TRUE(state().isLayzer);
    seconds(0.4f);
    EXPECT_FALSE(state().isLayzer || skills().lockFit);
    EXPECT_EQ(hero().get<Animator>().speed, 1);
}

TEST_F(OlderSkills, TheHealShowsAtItsOwnPlace) {
    arm();
    state().HPChange(100);
    skills().OnGiftRecower();
    // The effect belongs under the skillInitTrans set in arm(), not beside its template in
    // Kit/Spares.
    EXPECT_TRUE(hero().findChild("Kit/Racks/Healing(Clone)"));
    seconds(5);
    EXPECT_EQ(healthLost(), 0);
}

TEST_F(OlderSkills, TheBlackHoleSilencesAndSwallowsAllFourKindsWithinReach) {
    arm("- {use: templates/cameras/orbit, with: {hero: ^Fighter}}");
    findTagged("MainCamera")->remove();
    List<Ref<Enemy>> prey;
    for (const char* kind : {"Soldier", "Car", "Helicopter", "Tank"}) {
        // The count is read before the unit is added, which lines the four up at x = 0, 10, 20 and
        // 30.
        prey.push_back(call<Enemy>(kind, {10 * prey.count(), 0, 28}));
        // Health enough to live through the pull, so that their distance to the hole can be
        // measured.
        prey.back()->HP = 500;
    }
    // Out of reach on the other side, and the one unit that may be left at the end.
    const Enemy& far = call<Enemy>("Tank", {0, 0, -70});
    seconds(0.5f);
    skills().InitDarkHole();
    EXPECT_LT(distance(the<BlackHole>().object().position(), Vec3(0, 6, 20)), 0.5f);
    seconds(1.5f);
    const int before = healthLost();
    seconds(2.4f);
    for (const Ref<Enemy>& unit : prey) EXPECT_LT(unit->object().distanceTo(the<BlackHole>().object()), 6);
    EXPECT_LE(healthLost() - before, 2) << "only the soldier's clip goes on";

    // Weakened so that the car may die sooner than the rest; neither way of dying may add a second
    // explosion.
    prey[1]->HP = 100;
    seconds(1.3f);
    EXPECT_EQ(state().enemyList.entries(), List<Ref<SceneObject>>{far.object()});
    EXPECT_EQ(howMany<Enemy>(), 1);
    EXPECT_EQ(findAllTagged("Blast").count(), 2) << "one explosion for each vehicle, however it was killed";
}

TEST_F(OlderSkills, DronesTakeTheSpawnedArmysHitsAndShootItDown) {
    arm(kSpawner);
    record().playerCirLv = 1;
    skills().specialSkillType = SpecialSkillType::机器人;
    auto& lists = the<BornEnemySystem>().enemysInfo;
    lists.timeJudgeEnemtCount = 1000;
    ASSERT_TRUE(runUntil([&] { return !lists.tankeList.empty(); }, 4));
    ASSERT_EQ(wingmen(), 2);
    const Ref<WingmanDrone> drone = firstDrone();
    // The drone loses health while the hero loses none, so the army's fire goes to the drones.
    EXPECT_TRUE(runUntil([&] { return drone->blood < 28; }, 5));
    EXPECT_EQ(healthLost(), 0);
    EXPECT_TRUE(runUntil([&] { return state().enemyList.count() < 4; }, 90));

    // Choosing another special skill sends the remaining drones away within about two seconds.
    skills().specialSkillType = SpecialSkillType::火箭弹;
    seconds(2.1f);
    EXPECT_EQ(howMany<WingmanDrone>(), 0);
}

class OlderDrone : public OlderArmy {
protected:
    // The middle entry of liaoJiTrans has no transform, so just two of the three can take a drone.
    void SetUp() override {
        deploy(R"(
- {name: Shot, shown: false}
- name: Slots
  at: [0, 3, 0]
  components:
    CompanionPlaneCtrl:
      planeList: [templates/combat/drone]
      fireList: [^Shot]
      liaoJiTrans: [{liaoJiTran: ./Left}, {}, {liaoJiTran: ./Right}]
  children: [{name: Left, at: [-2, 0, 0]}, {name: Right, at: [2, 0, 0]}]
)");
        frames();
    }
    static void request() { named("Slots").send("InitPlane", 0); }
};

TEST_F(OlderDrone, EachSlotServesOneDroneWhichFollowsTheHero) {
    List<int> wing;
    // Eight requests in four pairs. Two in the same frame never bring two drones, and the count
    // stays at 2 once Left and Right have theirs.
    for (int press = 0; press < 4; ++press) {
        request();
        request();
        wing.push_back(state().liaoJiList.count());
        seconds(0.1f);
    }
    EXPECT_EQ(wing, (List<int>{1, 1, 2, 2}));
    hero().moveBy({0, 0, 10});
    seconds(2);
    const Ref<SceneObject> drone = state().liaoJiList[0];
    // The drone from the slot at (-2, 3, 0) has moved along by the hero's 10 metres.
    EXPECT_LT(distance(drone->position(), Vec3(-2, 3, 10)), 0.01f);

    drone->send("BeAttack", 30);
    seconds(1.1f);
    EXPECT_FALSE(drone);
    request();
    // The slot that lost its drone is not filled again by this request, which leaves one of the
    // two.
    EXPECT_EQ(state().liaoJiList.count(), 1);
}

TEST_F(OlderDrone, ItKeepsATargetDownToNoHealthAndDropsOneThatIsNoUnit) {
    SceneObject& target = createObject("Target");
    target.setPosition({0, 0, 30});
    Enemy& unit = target.add<Enemy>();
    state().AddEnemy(target);
    request();
    auto& drone = the<ComPanionPlaneShotting>();
    // The drone finds its target between 0.9 and 1.2 s after the request.
    seconds(0.9f);
    EXPECT_FALSE(drone.targetGameObject || drone.isFire);
    seconds(0.3f);
    EXPECT_TRUE(drone.targetGameObject && drone.isFire);

    // Neither no health nor absence from the registry makes the drone let go; it takes a health
    // below zero, as set further down.
    unit.HP = 0;
    state().RemoveEnemy(target);
    seconds(6);
    EXPECT_NEAR(drone.object().distanceTo(target), 5, 2.5f) << "with an empty registry";
    unit.HP = -1;
    seconds(0.6f);
    EXPECT_FALSE(drone.targetGameObject || drone.isFire);

    // This object carries no Enemy, so the drone must drop it by the next frame.
    drone.targetGameObject = named("Slots");
    frames();
    EXPECT_FALSE(drone.targetGameObject);
}

TEST_F(OlderDrone, TheCountdownClearsItsChildrenASecondLateAndCanBeBroughtForward) {
    SceneObject& holder = createObject("Holder");
    LjLjManager& countdown = holder.add<LjLjManager>();
    // A countdown of 3 clears between 3.9 and 4.1 s. Cut to 0 after half a second, it clears
    // between 1.9 and 2.1 s, about 1.5 s after that second call.
    for (const auto& [again, takes] : {std::pair{false, 4.0f}, {true, 2.0f}}) {
        createObject("Child", holder);
        countdown.StartDesLj(3);
        seconds(0.5f);
        if (again) countdown.StartDesLj(0);
        seconds(takes - 0.6f);
        EXPECT_EQ(holder.childCount(), 1);
        seconds(0.2f);
        EXPECT_EQ(holder.childCount(), 0);
    }
}

}  // namespace
