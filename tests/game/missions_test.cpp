/*
 * Runs the story, the tutorial and the mission chain in a reduced city scene and checks when each
 * goal counts as reached. The fixture stores the mode and level, then musters a scene holding the
 * needed panels and a BoardReader, which collects the texts sent to the mission board. Tests then
 * act as the player would, by pushing the stick, moving the hero, boarding the mech or removing
 * the squad. Progress is read from the board's texts, the stored level and whether MessionPanel is
 * shown, and much of the checking lies in the time between an act and its effect.
 */
#include "engine/canvas/joystick.h"
#include "game/combat/mech/mech.h"
#include "game/core/event_center.h"
#include "game/world/missions/levels.h"
#include "game/world/missions/squad.h"
#include "game/world/missions/story.h"
#include "support/parade_ground.h"

namespace {

/// Keeps what the mission board is told.
struct BoardReader : Component {
    List<std::string> texts;
    Subscriptions subscriptions;

    // Subscribes as the component is created, so that texts sent after that are kept. The tests
    // count on them arriving in order, with the first goal at index 0.
    void onCreate() override { subscriptions.add(EventCentType::MESSION_UI, *this, &BoardReader::read); }
    void read(const std::string& text) { texts.push_back(text); }
};

class Missions : public ParadeGround {
protected:
    // The component type has to be defined before muster reads scene text that names BoardReader.
    Missions() { define<BoardReader>(); }

    void open(GameType mode, int level, const std::string& more) {
        // Mode and level go in before the scene is built, because the missions decide by them
        // whether to run and where to begin.
        vars().gameType = mode;
        vars().storyGameLV = level;
        muster(R"(
- components: {BoardReader: {}}
- use: templates/ui/canvas
  children:
    - use: templates/controls/aim_layer
    - use: templates/hud/goal_line
    - use: templates/hud/fly_lesson
    - use: templates/panels/mission_complete
    - {name: FlySlider, components: {Rect: {}, Joystick: {}}}
)" + more);
    }
    void openStory(int level, GameType mode = GameType::GTA_GAME) { open(mode, level, "- include: scenes/city/story"); }
    void openMission(int level) { open(GameType::MISSION_GAME, level, "- include: scenes/city/missions"); }

    void pushStick(float y, float time) {
        // Feeds the stick once per frame at 60 frames a second, so 0.45 seconds are 27 pushes.
        // Without the repeat, the value would be given for a single frame only.
        for (int left = roundToInt(time * 60); left > 0; --left) {
            the<Joystick>().onValue({0, y});
            frames();
        }
    }
    static BornEnemyGroup& squad() { return *findInScene<BornEnemyGroup>(); }
    // Removes the members outright, which stands for a won fight without any shooting.
    static void sendSquadAway() {
        for (const Ref<SceneObject> member : squad().enemyList) member->remove();
    }
    static const List<std::string>& board() { return the<BoardReader>().texts; }
    static bool isComplete() { return named("MessionPanel").shown(); }
};

TEST_F(Missions, AStoryPlaceIsReachedWithinTwentyAndAnUnknownLevelIsTheFirst) {
    // There is no level 7, so the stored level must fall back to 0.
    openStory(7);
    seconds(1);
    EXPECT_EQ(vars().storyGameLV, 0);
    const Vec3 place = vars().messionCode[0].place;
    // Exactly 20 away is not yet there, and the board keeps its single text. At 19.9 the goal is
    // reached.
    named("Hero").setPosition(place + Vec3(20, 0, 0));
    seconds(3);
    ASSERT_EQ(board().count(), 1);

    named("Hero").setPosition(place + Vec3(19.9f, 0, 0));
    // Completion follows about two seconds after arrival: not yet at 1.9, but by 2.2.
    seconds(1.9f);
    EXPECT_FALSE(isComplete() || named("Mession_01MovePos").shown());
    seconds(0.3f);
    EXPECT_TRUE(isComplete());
    ASSERT_EQ(board().count(), 2);
    EXPECT_EQ(board()[1], "Finish\n" + board()[0]);
}

TEST_F(Missions, EveryStoryFightLastsUntilItsWholeSquadIsGone) {
    // Pairs of the level and the size of its squad.
    for (const auto& [level, enemies] : {std::pair{1, 6}, {2, 3}, {3, 7}, {4, 8}}) {
        openStory(level);
        state().isdrive = true;  // Level 2 has the hero board the mech before its fight.
        seconds(6);
        EXPECT_EQ(squad().enemyList.count(), enemies) << level;
        // Six seconds with the squad intact must not complete the level, which shows that no timer
        // ends the fight.
        EXPECT_FALSE(isComplete()) << level;
        sendSquadAway();
        EXPECT_TRUE(runUntil(isComplete, 2.2f)) << level;
    }
}

TEST_F(Missions, TheStoryWaitsForTheMechToBeBoarded) {
    open(GameType::GTA_GAME, 2, "- include: scenes/city/story\n- include: scenes/city/mech");
    seconds(3);
    // With the squad gone, the mech that nobody has boarded is all that holds the story back.
    sendSquadAway();
    EXPECT_FALSE(runUntil(isComplete, 3));
    state().isdrive = true;
    EXPECT_TRUE(runUntil(isComplete, 2.2f));
}

TEST_F(Missions, TheStoryAndTheMissionsKeepOutOfEachOthersMode) {
    openStory(1, GameType::MISSION_GAME);
    seconds(3);
    EXPECT_FALSE(the<StoryGameCtrl>().messionStart);
    open(GameType::GTA_GAME, 1, "- include: scenes/city/missions");
    seconds(3);
    EXPECT_TRUE(board().empty());
}

TEST_F(Missions, AMalformedTaskIsRefused) {
    using enum MessionType;
    // One flaw in each: a place with two numbers instead of three, a place with a letter in it, an
    // empty text, a negative number and a fraction.
    const std::pair<MessionType, const char*> cases[] = {
        {到达指定地点, "1,2"}, {到达指定地点, "1,2,x"}, {击杀吉普车, ""}, {摧毁车辆, "2~-1"}, {击杀普通敌人, "1.5~2"}};
    for (const auto& [kind, parameters] : cases) {
        ManagerVars::MessionCode code;
        code.messionType = kind;
        code.code_Paramer = parameters;
        EXPECT_THROW(code.readParameters(), Fault) << parameters;
    }
}

TEST_F(Missions, TheTutorialPraisesEachLessonOnceAndPausesAfterIt) {
    openMission(0);
    auto& tutorial = the<FreeModeGameMession_01>();
    seconds(2.1f);
    // A full second the wrong way must not count for the first lesson. The right way then takes
    // two pushes, 0.45 and 0.1 seconds; the board stays at one text after the first push, so the
    // lesson needs more than 0.45 in all.
    pushStick(-1, 1);
    pushStick(1, 0.45f);
    ASSERT_EQ(board().count(), 1);
    pushStick(1, 0.1f);
    seconds(3.7f);
    // Exactly one text more, long after the lesson was passed, shows that the praise is not sent
    // again each frame.
    ASSERT_EQ(board().count(), 2);
    EXPECT_EQ(board()[1], "Finsh  " + board()[0]);
    seconds(0.3f);
    EXPECT_EQ(tutorial.messionIndex, 1);

    pushStick(-1, 0.55f);
    seconds(7.7f);
    // The second pause is longer than the first: the index moves on about 8 seconds after the
    // push, against about 4 before.
    EXPECT_EQ(tutorial.messionIndex, 1);
    seconds(0.3f);
    ASSERT_EQ(tutorial.messionIndex, 2);

    named("Hero").setPosition(named("LandingSpot").position());
    // Standing on the landing spot is not enough while the squad is there. Once it is gone,
    // completion comes almost at once.
    EXPECT_FALSE(runUntil(isComplete, 4));
    sendSquadAway();
    EXPECT_TRUE(runUntil(isComplete, 0.1f));
}

TEST_F(Missions, AWinUnlocksTheNextLevelAndNeverLocksOne) {
    const struct {
        int level, unlocked, nextLevel, nextUnlocked;
    } cases[] = {{1, 1, 2, 2}, {1, 3, 2, 3}, {4, 6, 4, 7}, {4, 9, 4, 9}};
    for (const auto& each : cases) {
        openMission(each.level);
        record().maxMessionLevel = each.unlocked;
        EXPECT_FALSE(runUntil(isComplete, 5));
        sendSquadAway();
        seconds(1);
        EXPECT_TRUE(isComplete());
        EXPECT_EQ(vars().storyGameLV, each.nextLevel);
        EXPECT_EQ(record().maxMessionLevel, each.nextUnlocked);
    }
}

TEST_F(Missions, TheWholeChainMovesOnOnlyWhenItIsToldTo) {
    // Seven entries cover both stick lessons, three fights that share one squad entry through a
    // YAML anchor, the hostile mech and a closing text. Mech and wreck both start hidden.
    open(GameType::MISSION_GAME, 0, R"(
- {name: Place, at: [0, 0, 50]}
- {name: Holder, shown: false, children: [{use: templates/missions/squad, with: {soldiers: 3}}]}
- {use: templates/combat/mech/hostile, at: [30, 0, 0], shown: false}
- {name: Wreck, shown: false}
- components:
    FreeModeGameMession:
      messionBord: ^MessionPanel
      secoundUi: ^AimLayer
      _messionJoyStick01: ^FlySlider
      messionFreeModeConfig:
        - {specialGo_01: ^Glow, specialGo_03: ^Hints/Up}
        - {specialGo_01: ^Glow, specialGo_03: ^Hints/Down}
        - &squad {specialGo_01: /Holder, specialGo_02: /Place}
        - *squad
        - {specialGo_01: /HostileMech, specialGo_02: /Wreck}
        - *squad
        - {finishInfo: The end})");
    // The size is checked before the squad is sent away: 3 in the first fight, as the template is
    // told, and 2 in each later one.
    const auto beat = [](int members) {
        EXPECT_EQ(squad().enemyList.count(), members);
        sendSquadAway();
    };
    // One act per entry, in the order of the config. The closing entry has none.
    const std::function<void()> steps[] = {[&] { pushStick(1, 0.6f); },
                                           [&] { pushStick(-1, 0.6f); },
                                           [&] { beat(3); },
                                           [&] { beat(2); },
                                           [&] { the<IsCtrl>().HP = 0; },
                                           [&] { beat(2); }};
    for (const auto& play : steps) {
        // Proves that the step waits for its act. Without this, an entry that completed by itself
        // would pass unnoticed.
        EXPECT_FALSE(runUntil(isComplete, 4));
        play();
        EXPECT_TRUE(runUntil(isComplete, 5.1f));
        the<FreeModeGameMession>().NextMession();
        // Hidden by hand because isComplete reads whether this panel is shown. Left open, it would
        // make the next step look finished at once.
        named("MessionPanel").hide();
    }
    // The loop has already moved on six times, to the seventh entry. One call more must complete
    // nothing, and the board still ends with the closing text.
    the<FreeModeGameMession>().NextMession();
    EXPECT_FALSE(runUntil(isComplete, 4));
    EXPECT_TRUE(named("Wreck").shown() && !named("HostileMech").shown());
    EXPECT_EQ(board().count(), 7);
    EXPECT_EQ(board().back(), "The end");
}

}  // namespace
