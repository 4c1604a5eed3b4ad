
/*
 * Plays the shipped hero through its real controls and checks how it moves, flies, fights, scores
 * and reports. SetUp() stages the hero with floor, building, camera and controls, and a test may
 * stage it again with more objects. Input is simulated by keys and by dragging the flight slider,
 * then time passes and the hero's position, animator values and flags are read. A slider drag
 * leaves the pointer down, so letGoOfSlider() has to follow dragSlider().
 */
#include "engine/animation/animator.h"
#include "engine/canvas/hit_test.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/platform/input.h"
#include "game/combat/skills/hero_skills.h"
#include "game/core/game_manager.h"
#include "game/heroes/main_hero/fly_slider.h"
#include "game/heroes/main_hero/mover.h"
#include "support/game_test.h"
#include "support/recorded_analytics.h"

namespace {

// The height of the hero's position above whatever it stands on: 1.08 on the ground and 11.08 on
// the roof.
constexpr float kStanding = 1.08f;

struct PracticeTarget : Component {
    int damage = 0;

    void BeAttack(int amount) { damage += amount; }
    static void describe(Description<PracticeTarget>& d) { OPERATIONS(d, BeAttack); }
};

/// The shipped hero and its controls, on open ground with one building 10 high, from z = 12 to 28.
class MainHero : public GameTest {
protected:
    void SetUp() override { stageHero(""); }

    // The extra text is appended to the scene's list, so its entries must start in the first
    // column.
    void stageHero(const std::string& more) {
        // The floor box is 4 high and centred 2 below its object, which puts its top at height 0.
        stage(R"(
- {name: Floor, place: [{layer: 7}, {layer: 9}], components: {BoxCollider: {size: [400, 4, 400], offset: [0, -2, 0]}}}
- {use: templates/city/buildings/solid, with: {height: 10}, at: [0, 0, 20]}
- {use: templates/heroes/main, at: [0, 1.08, 0]}
- {use: templates/cameras/follow_rig}
- use: templates/ui/canvas
  children: [{use: templates/ui/joystick}, {use: templates/controls/fly_board}, {use: templates/controls/aim_layer}]
)" + more);
        frames(2);
    }

    void holdKey(std::string_view key, float time) {
        input().pressKey(key);
        seconds(time);
        input().releaseKey(key);
        // One more frame lets the game see the released key before the test goes on.
        frames();
    }

    static Vec2 onSlider(float up) { return toWindowPoint(centerOf(the<ZavaFlyCtrl>().object()) + Vec2(0, up)); }
    void dragSlider(float up, float time) {
        input().pressPointer(0, onSlider(0));
        // The press needs a frame of its own at the centre, so that the move after it counts as a
        // drag.
        frames();
        input().movePointer(0, onSlider(up));
        seconds(time);
    }
    void letGoOfSlider(float up) {
        input().releasePointer(0, onSlider(up));
        frames();
    }

    static PlayerMove& mover() { return the<PlayerMove>(); }
    static SceneObject& hero() { return mover().object(); }
    static bool cracked() { return hero().child("FX_GroundCrack").shown(); }
};

TEST_F(MainHero, TheStickPicksTheStepAndTheStride) {
    const struct {
        Vec2 stick;
        bool moves;
        float direction;
    } cases[] = {{{0, 1}, false, 0},
                 {{1, 0}, false, 90},
                 {{0.5f, 1}, true, 0},
                 {{0.7f, 0.9f}, true, 63},
                 {{0.9f, -0.3f}, true, -180}};
    for (const auto& c : cases) {
        const Vec3 before = hero().position();
        mover().Move({c.stick, 0});
        EXPECT_EQ(flat(hero().position()) != flat(before), c.moves);
        EXPECT_EQ(mover().playerAnim->number("Speed"), c.moves ? 1 : -2);
        EXPECT_FLOAT_EQ(mover().playerAnim->number("MoveDir"), c.direction);
    }
}

TEST_F(MainHero, RunsEvenlyAndSlidesAlongAWall) {
    input().pressKey("W");
    for (int frame = 0; frame < 60; ++frame) {
        const float before = hero().position().z;
        frames();
        // A speed of 8 a second is about 0.133 a frame at 60 frames a second.
        ASSERT_NEAR(hero().position().z - before, 8.0f / 60, 1e-3f);
        ASSERT_NEAR(hero().position().y, kStanding, 0.015f);
    }
    // W is still held, so the hero pushes into the wall at z = 12 while it runs aside. It has to
    // stop 0.4 short of the wall and still get past x = 6.
    holdKey("D", 1.2f);
    EXPECT_NEAR(hero().position().z, 11.6f, 0.05f);
    EXPECT_GT(hero().position().x, 6);
}

TEST_F(MainHero, EndsUpStandingWhereverItIsPut) {
    const std::pair<Vec3, float> cases[] = {
        {{0, 0, 0}, 0}, {{0, 119, 0}, 0}, {{0, 117.3f, 20}, 10}, {{0, 30, 11.8f}, 0}, {{0, 119, 11.95f}, 0}};
    for (const auto& [place, ground] : cases) {
        hero().setPosition(place);
        seconds(5);
        EXPECT_NEAR(hero().position().y, ground + kStanding, 1e-3f) << place.y << " " << place.z;
        EXPECT_FALSE(mover().fallDown);
    }
}

TEST_F(MainHero, WalksOffARoofWithoutHangingOnItsRimOrCrackingTheGround) {
    hero().setPosition({0, 10 + kStanding, 27});
    // The roof ends at z = 28, and 0.2 seconds at 8 a second carry the hero 1.6 from z = 27, just
    // over the rim.
    holdKey("W", 0.2f);
    ASSERT_TRUE(mover().fallDown);
    ASSERT_TRUE(runUntil([] { return !mover().fallDown; }, 2));
    EXPECT_NEAR(hero().position().y, kStanding, 1e-3f);
    EXPECT_FALSE(cracked());
}

TEST_F(MainHero, TheSliderClimbsHoversSinksAndLands) {
    const ZavaFlyCtrl& slider = the<ZavaFlyCtrl>();
    dragSlider(30, 1);
    EXPECT_NEAR(slider.overDis, 2.5f, 0.01f);
    EXPECT_TRUE(slider.flyFXLeft->shown());
    letGoOfSlider(30);  // The click that ends a long drag is no tap.
    const float height = hero().position().y;
    EXPECT_GT(height, 5);
    seconds(1);
    // Compared exactly: without a finger on the slider the hero must not drift at all.
    EXPECT_EQ(hero().position().y, height);

    dragSlider(-80, 2);
    EXPECT_EQ(slider.overDis, -5);
    EXPECT_FALSE(slider.flyFXLeft->shown());
    EXPECT_TRUE(slider.object().child("FlyBtn/FlyBtn (1)").shown());
    // Sinking ends in a low hover around 1.9, above the standing height, and the hero still counts
    // as flying.
    EXPECT_NEAR(hero().position().y, 1.9f, 0.11f);
    letGoOfSlider(-80);
    EXPECT_TRUE(GameManager::Instance().isFly);

    seconds(0.2f);
    // A press and release without movement is the tap that ends the flight. This landing cracks
    // the ground, unlike a fall from a roof.
    dragSlider(0, 0);
    letGoOfSlider(0);
    seconds(0.5f);
    EXPECT_FALSE(GameManager::Instance().isFly);
    EXPECT_TRUE(mover().playerAnim->isIn("Land"));
    EXPECT_TRUE(cracked());
}

TEST_F(MainHero, AFlickOfTheSliderLeavesNoJetsBurningOnTheGround) {
    dragSlider(30, 0.05f);
    letGoOfSlider(30);
    EXPECT_FALSE(mover().isFly);
    EXPECT_FALSE(the<ZavaFlyCtrl>().flyFXLeft->shown());
}

TEST_F(MainHero, TheShortestTapOfTheKeyTakesOff) {
    input().pressKey("Space");
    // No frame runs between press and release, so code that only looks at held keys would miss the
    // tap.
    input().releaseKey("Space");
    seconds(0.5f);
    EXPECT_TRUE(mover().isFly);
}

TEST_F(MainHero, HidingTheSliderInMidClimbLandsTheHero) {
    SceneObject& slider = the<ZavaFlyCtrl>().object();
    dragSlider(30, 1);
    slider.hide();
    // The finger is lifted while the slider is hidden, yet the climb must not go on when it is
    // shown again.
    letGoOfSlider(30);
    seconds(2);
    slider.show();
    seconds(0.5f);
    EXPECT_FALSE(GameManager::Instance().isFly);
    EXPECT_NEAR(hero().position().y, 1.08f, 0.01f);
}

TEST_F(MainHero, FacesItsTargetWhileItRunsAside) {
    stageHero("- {name: Target, tag: Enemy, at: [1, 0, 11]}");
    holdKey("A", 0.3f);
    EXPECT_LT(hero().position().x, -2);
    EXPECT_LT(angleBetween(hero().forward(), flat(named("Target").position() - hero().position())), 1);
    EXPECT_TRUE(mover().playerAnim->flag("IsFit"));
}

TEST_F(MainHero, ShootsAndHitsOnlyWhatIsInTheLockBox) {
    // The scene text names this component, so it has to be known before staging.
    define<PracticeTarget>();
    stageHero(R"(
- tag: Enemy
  place: [{name: Ahead, at: [1, 0, 10]}, {name: Aside, at: [7, 0, 3]}]
  components:
    CapsuleCollider: {offset: [0, 1, 0]}
    Modularity.ArticalTag: {PosUIOff: [0, 1, 0]}
    PracticeTarget: {}
)");
    seconds(3);
    EXPECT_GT(named("Ahead").get<PracticeTarget>().damage, 0);
    EXPECT_EQ(named("Aside").get<PracticeTarget>().damage, 0);

    named("Ahead").remove();
    frames(3);
    // Aside still stands, but with nothing left in the box the fire must stop.
    EXPECT_FALSE(the<PlayerSkillCtrlBase>().isFiring);
}

TEST_F(MainHero, MovingCutsTheSuperLaserShort) {
    the<PlayerSkillCtrlBase>().InitSuperLayzerSkill();
    seconds(2);
    EXPECT_TRUE(GameManager::Instance().isLayzer);
    holdKey("S", 0.3f);
    EXPECT_FALSE(GameManager::Instance().isLayzer);
}

TEST_F(MainHero, TakesHitsAndEarnsItsAchievements) {
    hero().send("BeAttack", 7);
    // A hit sent without an amount costs nothing, so only the 7 are missing.
    hero().send("BeAttack");
    EXPECT_EQ(vars().playerConfig.HP, vars().playerConfig.defcultHP - 7);
    EXPECT_TRUE(vars().achievementInfos[0].isFinish);
    // The second achievement falls due at one minute: still open after 59 seconds and finished
    // after 60.
    seconds(59);
    EXPECT_FALSE(vars().achievementInfos[1].isFinish);
    seconds(1);
    EXPECT_TRUE(vars().achievementInfos[1].isFinish);
}

TEST_F(MainHero, ReportsItsPlayOnceAndAMissionOnlyAtAPause) {
    const struct {
        GameType mode;
        bool pauses;
        std::vector<std::string> reports;
    } cases[] = {{GameType::SIEGE_GAME, false, {"其他模式游玩统计 SIEGE_GAME当前游玩时间 摘要：2"}},
                 {GameType::GTA_GAME, true, {"其他模式游玩统计 GTA_GAME当前游玩时间 摘要：2"}},
                 {GameType::MISSION_GAME, true, {"其他模式游玩统计 MISSION_GAME当前任务关卡 摘要：3"}},
                 {GameType::MISSION_GAME, false, {}}};
    const auto recorded = std::make_shared<RecordedAnalytics>();
    Services::current().provide<Analytics>(recorded);
    vars().storyGameLV = 3;
    for (const auto& c : cases) {
        vars().gameType = c.mode;
        stageHero("");
        seconds(2.5f);
        // Drops whatever was recorded while the scene was set up, so only the pause and the
        // leaving count.
        recorded->lines.clear();
        if (c.pauses) hero().tell(&Component::onPause, true);
        stage("[{name: Menu}]");
        EXPECT_EQ(recorded->lines, c.reports);
    }
}

TEST_F(MainHero, ALooseMeshSettlesIntoATrigger) {
    stageHero("- {name: Mesh, at: [9, 3, 0], components: {BoxCollider: {}, Body: {}, PlayerMeshCtrl: {}}}");
    seconds(5);
    // The floor's top is at 0, so the mesh has come to rest on it. Only then does it lose its body
    // and become a trigger.
    EXPECT_NEAR(named("Mesh").position().y, 0.5f, 0.05f);
    EXPECT_FALSE(named("Mesh").find<Body>());
    EXPECT_TRUE(named("Mesh").get<BoxCollider>().isTrigger());
}

}  // namespace
