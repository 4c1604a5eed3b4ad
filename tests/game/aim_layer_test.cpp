/*
 * Stages targets around a hero at the origin and checks what the aim layer locks, where it puts
 * its crosshair and how it marks goals. The layer and the tests meet in the GameManager: tests set
 * the player and its flags there and read the lock and the aim point back after a few frames. The
 * marker tests fill the layer's own list and goal and then look at the marker children it shows.
 * Places on the screen follow from the camera, which stands where the hero does.
 */
#include "game/world/aim/aim_layer.h"

#include <set>

#include "engine/camera/camera.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/canvas/rect.h"
#include "engine/platform/screen.h"
#include "game/core/game_manager.h"
#include "game/core/target_tag.h"
#include "support/game_test.h"

namespace {

/// The hero and the camera stand at the origin, facing +z.
class AimLayer : public GameTest {
protected:
    // Adds the targets to a fixed scene of hero and canvas. Staging replaces the scene before, so
    // the player has to be set again each time, and the frames let the layer take up the new
    // scene.
    void stageTargets(const std::string& targets) {
        stage(R"(
- {name: Hero, tag: MainCamera, components: {Camera: {}}}
- use: templates/ui/canvas
  children: [{use: templates/controls/aim_layer, components: {BaseMonoManager.SecoundUi: {Arear: [0.8, 0.8]}}}]
)" + targets);
        GameManager::Instance().player = named("Hero");
        frames(2);
    }

    // Gives the locked target's name, or an empty text for none, and checks on the way that the
    // lock flag and the target agree.
    static std::string locked() {
        const GameManager& game = GameManager::Instance();
        EXPECT_EQ(game.isLoackEnemy, static_cast<bool>(game.outPos));
        return game.outPos ? game.outPos->name() : "";
    }
};

TEST_F(AimLayer, LocksTheNearestTargetInTheBox) {
    // Range ends at about 50, and what lies behind is ignored. A target named Door is passed over
    // despite its tag, and of a car and an enemy equally far away the car wins. At 3 to the side,
    // A is outside the box at depth 10 while B is inside at 30, so A does not block B. The last
    // pair differs because A itself is inside and only its raised aim point is not.
    const std::pair<const char*, const char*> cases[] = {
        {"- {name: A, tag: Enemy, at: [1, 0, 49.9]}", "A"},
        {"- {name: A, tag: Enemy, at: [1, 0, 50]}", ""},
        {"- {name: A, tag: Enemy, at: [1, 0, -10]}", ""},
        {"- {name: Door, tag: Enemy, at: [1, 0, 10]}", ""},
        {"- {name: Car, tag: Car, at: [1, 0, 10]}\n- {name: A, tag: Enemy, at: [-1, 0, 10]}", "Car"},
        {"- {name: A, tag: Enemy, at: [3, 0, 10]}\n- {name: B, tag: Enemy, at: [3, 0, 30]}", "B"},
        // The nearest one's aim point is outside the box, and the next is not tried.
        {"- {name: A, tag: Enemy, at: [1, 0, 10], components: {Modularity.ArticalTag: {PosUIOff: [0, 4, 0]}}}\n"
         "- {name: B, tag: Enemy, at: [1, 0, 30]}",
         ""},
    };
    for (const auto& [targets, expected] : cases) {
        stageTargets(targets);
        EXPECT_EQ(locked(), expected) << targets;
    }
}

TEST_F(AimLayer, AHeroWithoutAGunLocksAndSeesTheSightOnlyInTheMech) {
    stageTargets("- {name: A, tag: Enemy, at: [1, 0, 10]}");
    SecoundUi& sight = the<SecoundUi>();
    // With a follow distance of zero the hero counts as having no gun.
    sight.crosshairsFollowDis = 0;
    sight.mechOnly = {sight.areaImg};
    // The third pass checks that leaving the mech takes lock and sight away again.
    for (const bool riding : {false, true, false}) {
        GameManager::Instance().isdrive = riding;
        frames();
        EXPECT_EQ(locked(), riding ? "A" : "") << riding;
        EXPECT_EQ(sight.areaImg->shown(), riding);
    }
}

TEST_F(AimLayer, TheCrosshairFollowsTheTargetUntilItDiesOrTheLaserRuns) {
    stageTargets("- {name: A, tag: Enemy, at: [1, 0, 10], components: {Modularity.ArticalTag: {}}}");
    const SceneObject& crosshair = the<SecoundUi>().object().child("zhunXin");
    // The crosshair glides to its place, so it gets a second before it is measured.
    seconds(1);
    EXPECT_NEAR(crosshair.localPosition().x, 62.4f, 0.5f);

    // The flag drops the lock, and the crosshair returns to the middle although the target is
    // still there.
    GameManager::Instance().lockSecoundUI = true;
    seconds(1);
    EXPECT_EQ(locked(), "");
    EXPECT_NEAR(crosshair.localPosition().x, 0, 0.5f);

    GameManager::Instance().lockSecoundUI = false;
    // The target's object still stands in the scene; zero health alone must release it.
    the<ArticalTag>().helth = 0;
    frames();
    EXPECT_EQ(locked(), "");
}

TEST_F(AimLayer, TheAimPointOutlastsWhatItHit) {
    // The shot stands nearer but is on a layer the aim passes through. The wall is one unit deep
    // around 20.5, so its near face is at 20.
    stageTargets(R"(
- {name: Shot, layer: 10, at: [0, 0, 5], components: {BoxCollider: {}}}
- {name: Wall, at: [0, 0, 20.5], components: {BoxCollider: {}}}
)");
    // With the wall gone nothing is hit any more, and the aim point must stay where it was.
    named("Wall").hide();
    frames();
    EXPECT_NEAR(distance(GameManager::Instance().outPoint, Vec3(0, 1, 20)), 0, 0.01f);
}

TEST_F(AimLayer, MarksTheSquadAndTheGoalAndDropsRemovedMembers) {
    stageTargets("- {name: Ahead, at: [0, 0, 7]}\n- {name: Behind, at: [0, 0, -12.34]}");
    SecoundUi& layer = the<SecoundUi>();
    layer._enemptyListC.add(named("Ahead"));
    layer.tartgetPos = named("Behind");
    frames();
    // Markers are used from the first child on, list members before the goal, and those left over
    // are hidden.
    const auto marker = [&](int i) -> SceneObject& { return layer.kuangTrans->child(i); };
    EXPECT_EQ(marker(0).findBelow<Label>()->text, "7.0m");
    EXPECT_EQ(marker(0).get<Image>().sprite, layer.localSgin[1]);
    EXPECT_EQ(marker(1).get<Image>().sprite, layer.localSgin[0]);
    EXPECT_NEAR(distance(marker(1).position(), Vec3(1024, 324, 0)), 0, 0.01f);  // straight behind: low on the right
    EXPECT_FALSE(marker(2).shown());

    named("Ahead").remove();
    // The removed member leaves the list by itself, and the goal moves up to the first marker,
    // with 12.34 shown as 12.3.
    frames(3);
    EXPECT_TRUE(layer._enemptyListC.empty());
    EXPECT_EQ(marker(0).findBelow<Label>()->text, "12.3m");
    EXPECT_FALSE(marker(1).shown());
}

TEST_F(AimLayer, AGoalByTheHerosFeetIsMarkedOnItOrNotAtAll) {
    // The hero stands ahead of the camera and below it, as the city's views follow it.
    stageTargets(R"(
- {name: Walker, at: [0, -2, 4]}
- {name: InView, at: [0.5, -1, 2.5]}
- {name: UnderTheView, at: [0, -2.5, 3]}
)");
    GameManager::Instance().player = named("Walker");
    SecoundUi& layer = the<SecoundUi>();
    for (const char* name : {"InView", "UnderTheView"}) layer._enemptyListC.add(named(name));
    frames();
    const SceneObject& inView = layer.kuangTrans->child(0);
    // The viewport runs from 0 to 1, so the screen height turns it into the units of the marker's
    // position.
    const float goalHeight = mainCamera()->toViewport(named("InView").position()).y * screenSize().y;
    ASSERT_TRUE(inView.shown());
    EXPECT_GT(inView.position().y, goalHeight);
    EXPECT_LT(inView.position().y, goalHeight + 100) << "not far up the view, over what stands in the distance";
    // The second goal lies below the edge of the view, close to the hero, and gets no marker
    // rather than one at the edge.
    EXPECT_FALSE(layer.kuangTrans->child(1).shown());
}

TEST_F(AimLayer, GoalsInOneDirectionShareTheMarkerOfTheNearest) {
    stageTargets(R"(
- {name: Near, at: [0, 0, 20]}
- {name: Behind, at: [0.3, 0, 24]}
- {name: Further, at: [0.6, 0, 30]}
- {name: Aside, at: [6, 0, 20]}
- {name: Back, at: [0, 0, -10]}
- {name: FurtherBack, at: [2, 0, -15]}
)");
    SecoundUi& layer = the<SecoundUi>();
    // The nearest is not added first, so the layer has to compare distances itself. Near, Behind
    // and Further share one direction and show 20.0; Back and FurtherBack share another and show
    // 10.0. Aside stands apart at the root of 436, about 20.9.
    for (const char* name : {"Further", "Behind", "Near", "Aside", "FurtherBack"}) layer._enemptyListC.add(named(name));
    layer.tartgetPos = named("Back");
    frames();

    std::set<std::string> texts;
    std::vector<Area> labels;
    for (int i = 0; i < layer.kuangTrans->childCount(); ++i) {
        const SceneObject& marker = layer.kuangTrans->child(i);
        if (!marker.shown()) continue;
        const Label& label = *marker.findBelow<Label>();
        texts.insert(label.text);
        // The label's area is relative to the label, so it is moved to its place on the screen
        // before it is compared.
        const Area area = areaOf(label.object()).moved(Vec2(label.object().position()));
        for (const Area& other : labels) {
            // Two areas overlap only if they do so on both axes. The comparisons are strict, so
            // labels may touch.
            EXPECT_FALSE(area.low.x < other.high.x && other.low.x < area.high.x && area.low.y < other.high.y &&
                         other.low.y < area.high.y)
                << label.text;
        }
        labels.push_back(area);
    }
    EXPECT_EQ(texts, (std::set<std::string>{"20.0m", "20.9m", "10.0m"}));
}

}  // namespace
