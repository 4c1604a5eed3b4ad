/*
 * Drives the managers, save text, event bus, sounds, object pool and panels through small staged
 * scenes, and checks the result in the player's progress, the log and the files on disk. The
 * fixture's manager() gives the running GameManager and hero() the progress it changes, while a
 * Witness acts as listener, wingman or button target and records what reaches it. Save tests put
 * text into the preferences, call restart() to have it read again, and let time pass so that later
 * writes show up too. Log counts run on across restarts, so expected numbers add up over a whole
 * test.
 */
#include <climits>
#include <fstream>

#include "engine/audio/mixer.h"
#include "engine/content/scenes.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "game/core/audio_manager.h"
#include "game/core/event_center.h"
#include "game/core/game_manager.h"
#include "game/core/save_notice.h"
#include "game/core/save_string.h"
#include "game/ui/base_panel.h"
#include "game/ui/widgets.h"
#include "support/full_disk.h"
#include "support/game_test.h"

namespace {

// Records what reaches it: Count and Hear differ only in signature, so that the event tests can
// offer two kinds of listener that share one counter.
struct Witness : Component {
    int calls = 0;
    int lastHit = 0;
    Subscriptions subscriptions;

    void Count() { ++calls; }
    void Hear(const std::string&) { ++calls; }
    void BeAttack(int amount) { lastHit = amount; }
    // Makes both methods callable by name, which the wingman's hit and the panel button's action
    // "Witness.Count" depend on.
    static void describe(Description<Witness>& d) { OPERATIONS(d, BeAttack, Count); }
};

class GameCore : public GameTest {
protected:
    static GameManager& manager() { return GameManager::Instance(); }
    static ManagerVars::PlayerConfig& hero() { return vars().playerConfig; }
    // The subscription is held by the component itself, so the listener goes when the witness does
    // and no test has to unsubscribe it.
    static Witness& witnessOf(EventCentType type) {
        Witness& witness = createObject("Witness").add<Witness>();
        witness.subscriptions.add(type, witness, &Witness::Count);
        return witness;
    }
};

TEST_F(GameCore, SingletonsLastForASceneOrForTheRun) {
    // A Ref reads as false once its object is gone, which is how the old scene's manager is seen
    // to have left.
    const Ref<GameManager> first = manager();
    const Ref<AudioManager> audio = AudioManager::Instance();
    EXPECT_EQ(first->object().name(), "BaseMonoManager.GameManager");

    // The new scene brings one manager of each kind. Its GameManager replaces the old one, which
    // belonged to the scene, but its AudioManager gives way to the one that lasts for the run, and
    // the object carrying it disappears.
    stage("[{name: Second, components: {AudioManager: }}, {name: Own, components: {GameManager: }}]");
    frames();
    EXPECT_FALSE(first);
    EXPECT_EQ(manager().object().name(), "Own");
    EXPECT_EQ(&AudioManager::Instance(), audio.orNull());
    EXPECT_FALSE(findNamed("Second"));
    EXPECT_EQ(mixer().audible().size(), 1u);
}

TEST_F(GameCore, WhatLeavesWithItsSceneStartsNoManager) {
    // A manager made while the scene goes would read the save into the progress.
    preferences().set("archiveSign", "True-True-True-True_False--0_True-True-True-True-True_500-0_False-False-False");
    for (const char* leaving : {"Modularity.GroundPosMove", "ZavaFlyCtrl"}) {
        stage(fmt::format("[{{name: Leaving, components: {{{}: }}}}]", leaving));
        stage("[{name: Next}]");
        // The stored save holds 500 coins, so a balance of 0 shows that nothing read it while the
        // scenes changed.
        EXPECT_EQ(ManagerVars::GetManagerVars().playerConfig.coin, 0) << leaving;
        EXPECT_FALSE(findInScene<GameManager>(SceneObject::Search::All)) << leaving;
    }
}

TEST_F(GameCore, HealthIsCappedAndAWingmanTakesTheHit) {
    const Witness& gameOver = witnessOf(EventCentType::GameOver);
    manager().InitGame();
    // A positive change takes health and a negative one gives it. The extreme values here and
    // below would overflow a plain int subtraction, so they check the limits at both ends: full
    // health and 0.
    manager().HPChange(INT_MIN);
    EXPECT_EQ(hero().HP, hero().defcultHP);

    // The witness's object now serves as the wingman. The blow of 25 reaches it as a hit of 1, and
    // the hero's health stays full.
    manager().liaoJiList.add(gameOver.object());
    manager().HPChange(25);
    EXPECT_EQ(gameOver.lastHit, 1);
    EXPECT_EQ(hero().HP, hero().defcultHP);

    manager().liaoJiList.clear();
    manager().HPChange(INT_MAX);
    // A change of 0 at no health still counts: GameOver is heard twice over these two calls.
    manager().HPChange(0);
    EXPECT_EQ(hero().HP, 0);
    EXPECT_EQ(gameOver.calls, 2);
}

TEST_F(GameCore, ExperienceAndWantedLevelRiseOneLevelACall) {
    const Witness& levelUp = witnessOf(EventCentType::LevelUP);
    // Both ladders get the same three thresholds, so each step can be checked against one expected
    // level.
    hero().playerExpLvUp = hero().playerCirValueLvUp = {100, 200, 300};
    struct Step {
        int change, level, experience, crime;
    };
    // Each call climbs one level at most. 450 passes 100 and leaves 350 at level 1; a change of 0
    // then passes 200 and leaves 150 at level 2. Adding 200 makes 350 at the last level:
    // experience pays 300 and keeps 50, while the wanted value stops at 300.
    for (const Step step : {Step{450, 1, 350, 350}, {0, 2, 150, 150}, {200, 2, 50, 300}}) {
        manager().ExpChange(step.change);
        manager().CirValeChange(step.change);
        EXPECT_EQ(std::pair(hero().playerLv, hero().playerExp), std::pair(step.level, step.experience));
        EXPECT_EQ(std::pair(hero().playerCirLv, hero().playerCirValue), std::pair(step.level, step.crime));
    }
    // Three passes give three broadcasts, although the level itself rises only twice.
    EXPECT_EQ(levelUp.calls, 3);
}

TEST_F(GameCore, CoinsNeitherOverdrawNorWrap) {
    struct Case {
        int before, change;
        bool paid;
        int after;
    };
    // A payment the balance can't cover is refused whole and changes nothing: 40 - 50 stays 40,
    // and INT_MAX + INT_MIN would be -1, so that is refused too. A gain past the top counts as
    // paid but stops at INT_MAX.
    for (const Case c : {Case{40, -50, false, 40},
                         {40, -40, true, 0},
                         {INT_MAX - 1, 5, true, INT_MAX},
                         {INT_MAX, INT_MIN, false, INT_MAX}}) {
        hero().coin = c.before;
        EXPECT_EQ(manager().GetCoin(c.change), c.paid);
        EXPECT_EQ(manager().GetCoin(), c.after);
    }
}

TEST_F(GameCore, ProgressIsReadInPartWhenDamagedAndTheTextIsKept) {
    // A first save, so there is none before it to go back to.
    const std::string damaged = "TRUE-true-True-True_False--5_True-True-True-True-True_x-4_True-True-True";
    preferences().set("archiveSign", damaged);
    // Underscores part the groups and hyphens the fields. TRUE and true are both accepted and
    // written back as True. Reading stops at the x in the fourth group, so the 4 after it and the
    // whole last group fall back to 0 and False, while the groups before it are kept.
    EXPECT_EQ(writeSaveString(vars()), "True-True-True-True_False--5_True-True-True-True-True_0-0_False-False-False");
    restart();
    EXPECT_EQ(preferences().get("archiveSign.unreadable"), damaged);

    const std::string whole =
        "False-False-True-True_True-2026:05:01-3_False-True-False-True-True_1500-2_True-False-False";
    // Fields and groups beyond the known ones are ignored and don't count as damage, so the single
    // warning below belongs to the damaged text above.
    preferences().set("archiveSign", whole + "-extra_groups");
    EXPECT_EQ(writeSaveString(vars()), whole);
    EXPECT_EQ(logged("read only in part"), 1);
}

TEST_F(GameCore, ASaveReadOnlyInPartGivesWayToAWholeOneBeforeIt) {
    const auto saved = [](const std::string& coins) {
        return "False-False-True-True_True-2026:05:01-3_False-True-False-True-True_" + coins + "-2_True-False-False";
    };
    // A number too large for an int, a word and a negative balance each make the coin field
    // unreadable.
    for (const std::string coins : {"99999999999999999999", "hello", "-500"}) {
        // Two sets in a row make the whole save the one before the broken save, which is what the
        // restart falls back on.
        preferences().set("archiveSign", saved("700"));
        preferences().set("archiveSign", saved(coins));
        restart();
        EXPECT_EQ(writeSaveString(vars()), saved("700")) << coins;
        EXPECT_EQ(preferences().get("archiveSign.unreadable"), saved(coins));

        // The writes that follow keep the whole save.
        seconds(2);
        restart();
        EXPECT_EQ(manager().GetCoin(), 700) << coins;
        restart();
    }
    EXPECT_EQ(logged("going on from the save before it"), 3);
}

TEST_F(GameCore, AFileWithoutAWholeSaveIsSetAsideAndNeverBecomesThePreviousOne) {
    const auto saved = [](const std::string& coins) {
        return "False-False-True-True_True-2026:05:01-3_False-True-False-True-True_" + coins + "-2_True-False-False";
    };
    // An empty suffix names the current file; ".previous" and ".damaged" name its two companions.
    const auto file = [this](const std::string& suffix) { return options.dataFolder / ("preferences.txt" + suffix); };
    struct Case {
        const char* what;
        std::string before, current;  ///< The save of the previous file, and the whole text of the current one.
        int coins;
        const char* warning;
    };
    // The first two files parse but lack the expected key, so the 99 coins under the misspelled
    // key are not used and the previous 1234 are. In the third case neither save is whole, so play
    // goes on from the readable part, with 0 coins.
    for (const Case& c : {Case{"misspelled key", saved("1234"), "\"archiveSig\" \"" + saved("99") + "\"\nend\n", 1234,
                               "going on from the save before it"},
                          {"no entries", saved("1234"), "end\n", 1234, "going on from the save before it"},
                          {"both read in part", saved("hello"), "\"archiveSign\" \"" + saved("x") + "\"\nend\n", 0,
                           "going on from what it holds"}}) {
        SCOPED_TRACE(c.what);
        preferences().set("archiveSign", c.before);
        // This second write moves c.before into the previous file. The current file is then
        // overwritten directly, past the preferences, to act as one damaged on disk.
        preferences().set("archiveSign", "");
        std::ofstream(file("")) << c.current;
        // Two cases share a warning and the log isn't emptied between them, so the count is taken
        // just before the restart.
        const int warned = logged(c.warning);
        restart();
        EXPECT_EQ(manager().GetCoin(), c.coins);
        EXPECT_EQ(logged(c.warning), warned + 1);
        // Gives the running game time to save again. The second restart must then find the same
        // coins, and the damaged text must still lie aside unchanged.
        seconds(2);
        restart();
        EXPECT_EQ(manager().GetCoin(), c.coins);
        EXPECT_EQ(readFile(file(".damaged")), c.current);
        // A new Preferences reads the folder itself, so this checks what is on disk and not what
        // the running game remembers.
        const auto previous = Preferences(options.dataFolder).previous();
        EXPECT_TRUE(previous &&
                    isWholeSaveString(previous->contains("archiveSign") ? previous->at("archiveSign") : "", vars()));

        // The next case must meet none of these files, or an old previous save could answer for
        // it.
        for (const char* suffix : {"", ".previous", ".damaged"}) std::filesystem::remove(file(suffix));
        // Spends the exact balance, for example 1234 down to 0, so that no coins carry over into
        // the next case.
        manager().GetCoin(-manager().GetCoin());
        restart();
    }
}

// A missing file is not a damaged one: the first run writes a save, yet logs no damage and sets
// nothing aside.
TEST_F(GameCore, AFirstStartIsQuiet) {
    manager();
    seconds(2);
    restart();
    manager();
    EXPECT_EQ(logged("damaged"), 0);
    EXPECT_TRUE(Preferences(options.dataFolder).has("archiveSign"));
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "preferences.txt.damaged"));
}

TEST_F(GameCore, ProgressReachesTheDiskWithinASecondEvenWhilePaused) {
    setTimeScale(0);
    manager().GetCoin(77);
    seconds(1);
    // Waits for the pending write, since the next line reads the file afresh from disk.
    preferences().finishWriting();
    // Coins open their group, so 77 of them appear between an underscore and a hyphen.
    EXPECT_NE(Preferences(options.dataFolder).get("archiveSign").find("_77-"), std::string::npos);
}

TEST_F(GameCore, ThePlayerIsToldOnceThatProgressIsNotSavedAndOnceThatItIsAgain) {
    std::vector<std::string> told;
    const auto play = [&](float time) {
        for (int frame = 0; frame < roundToInt(time * 60); ++frame) {
            // Only the change from hidden to shown is recorded, so a notice that stays up for many
            // frames counts once.
            const bool wasShown = static_cast<bool>(findNamed("SaveNotice"));
            frames();
            if (!wasShown && findNamed("SaveNotice")) told.push_back(named("SaveNotice/Plate/Line").get<Label>().text);
        }
    };
    // Frames run faster than real ones here, so the disk is given time to take each save.
    const auto earnAndPlay = [&](float time) {
        manager().GetCoin(5);
        play(1);
        preferences().finishWriting();
        play(time - 1);
    };
    earnAndPlay(2);
    EXPECT_FALSE(findInScene<SaveNotice>(SceneObject::Search::All));
    {
        // The disk counts as full for as long as this object lives, so the closing brace is what
        // lets saves succeed again.
        const FullDisk fullDisk;
        earnAndPlay(10);
        // The notice outlasts the scene, which does not tell again.
        stage("[{name: Own, components: {GameManager: }}]");
        earnAndPlay(10);
    }
    earnAndPlay(10);
    // Stops here if the notice never appeared, because the<SaveNotice>() below needs one to exist.
    ASSERT_EQ(told.size(), 2u);
    const SaveNotice& notice = the<SaveNotice>();
    EXPECT_EQ(told, (std::vector{notice.notSaved, notice.savedAgain}));
    EXPECT_FALSE(notice.object().active());
    restart();
    // Four rounds of 5 coins make 20, so those earned while the disk was full were saved
    // afterwards.
    EXPECT_EQ(manager().GetCoin(), 20);
}

// The first listener fixes whether an event carries a string or nothing, and until the last one
// leaves, adding, removing or broadcasting the other kind is a Fault. Removing from an event
// without listeners is one as well.
TEST_F(GameCore, TheEventBusHoldsOneKindPerEvent) {
    Witness& witness = createObject("Witness").add<Witness>();
    const CallBack hear(witness, &Witness::Hear);
    const CallBack count(witness, &Witness::Count);
    const EventCentType event = EventCentType::MESSION_UI;
    EXPECT_THROW(EventCenter::RemoveListener(event, hear), Fault);

    EventCenter::AddListener(event, hear);
    EventCenter::AddListener(event, hear);
    EXPECT_THROW(EventCenter::AddListener(event, count), Fault);
    EXPECT_THROW(EventCenter::RemoveListener(event, count), Fault);
    EXPECT_THROW(EventCenter::Broadcast(event), Fault);
    // A newly built CallBack matches by component and method. It removes one of the two equal
    // registrations, so the broadcast is heard once.
    EventCenter::RemoveListener(event, CallBack(witness, &Witness::Hear));
    EventCenter::Broadcast(event, std::string("go"));
    EXPECT_EQ(witness.calls, 1);

    // The last listener takes the event's kind with it, also when it goes with its component.
    EventCenter::RemoveListener(event, hear);
    // witnessOf() adds a listener without an argument, which would throw if the string kind had
    // outlived its last listener.
    witnessOf(event).object().remove();
    frames();
    EXPECT_NO_THROW(EventCenter::AddListener(event, hear));
}

TEST_F(GameCore, OverlappingSoundsAreCappedByClass) {
    AudioManager& audio = AudioManager::Instance();
    // Of seven plays at once, class 1 lets 4 be heard, class 5 lets 5 and class 6 none. Class 1
    // comes again at the end to show that finished sounds free their places.
    for (const auto& [overlapClass, heard] : {std::pair{1, 4u}, {5, 5u}, {6, 0u}, {1, 4u}}) {
        for (int i = 0; i < 7; ++i) audio.AudioPlayerEffect(SoundType::BTN01, overlapClass);
        // One is taken off for the sound that is audible before any effect plays.
        EXPECT_EQ(mixer().audible().size() - 1, heard) << overlapClass;
        seconds(0.5f);
    }
}

TEST_F(GameCore, MuteHoldsThroughPlaysAndSceneLoads) {
    AudioManager& audio = AudioManager::Instance();
    audio.AudioMute(0);
    stage("- {name: Empty}");
    // Music asked for while muted is not lost: it is what sounds at 0.2 once the mute is lifted.
    audio.PlayBgAudio(SoundType::BG);
    audio.PlayBtnAudio(SoundType::BTN01);
    audio.AudioPlayerEffect(SoundType::BTN01, 1);
    EXPECT_TRUE(mixer().audible().empty());
    audio.AudioMute(1);
    EXPECT_FLOAT_EQ(mixer().volumeOf("sounds/city_theme"), 0.2f);
}

// The first request for a kind fills the pool with ten clones and hands one out still hidden. NONE
// has no template, so all ten attempts log an error and the caller gets an empty reference.
TEST_F(GameCore, ThePoolHandsOutHiddenClonesAndNothingWithoutATemplate) {
    using Pool = BaseMonoManager::GameObjectPool;
    Pool& pool = createObject("Pool").add<Pool>();
    vars().gameObjectPoolRes = {{Pool::PoolGameType::Blood, createObject("Drop")}};
    EXPECT_FALSE(pool.GetGameObjectInPool(Pool::PoolGameType::Blood)->shown());
    EXPECT_EQ(pool.object().childCount(), 10);
    EXPECT_FALSE(pool.GetGameObjectInPool(Pool::PoolGameType::NONE));
    EXPECT_EQ(logged("对象[NONE]为空"), 10);
}

TEST_F(GameCore, PanelsRegisterOnceAndTheirButtonsMoveWhileTimeStands) {
    // Has to come before the scene is staged, because the scene text names Witness as a component
    // and as the button's action.
    define<Witness>();
    stage(R"(
- name: First
  components:
    Witness:
    BasePanel: {btnCtrls: [{button: ./Go, action: Witness.Count, tweenEffect: SHAKE}]}
  children: [{name: Go, components: {Button: }}]
- {name: Twin, components: {BasePanel: }})");
    frames();
    EXPECT_FALSE(named("First").shown());
    EXPECT_TRUE(named("Twin").shown());
    EXPECT_EQ(logged("All Panel IS FINISH LOAD"), 1);

    BasePanel& twin = named("Twin").get<BasePanel>();
    EXPECT_FALSE(twin.GetPanel(PanelType::SHOP_PANEL));
    EXPECT_EQ(logged("In[MANUE_Scence] Scence [SHOP_PANEL]Not Be Load"), 1);
    // Neither panel states a type, yet MAIN_PANEL leads to First, the one that registered. Asking
    // through Twin swaps them, so Twin ends up hidden.
    twin.GetPanel(PanelType::MAIN_PANEL, false);
    EXPECT_TRUE(named("First").shown() && !named("Twin").shown());

    setTimeScale(0);
    named("Go").get<Button>().onClick();
    EXPECT_EQ(the<Witness>().calls, 1);
    EXPECT_GT(mixer().volumeOf("sounds/click"), 0);
    // The time scale is 0, so the shake must run on unscaled time: about 10 to the left after 0.1
    // seconds, and back in place by 0.6.
    seconds(0.1f);
    EXPECT_NEAR(named("Go").localPosition().x, -10, 0.5f);
    seconds(0.5f);
    EXPECT_NEAR(named("Go").localPosition().x, 0, 1e-3f);
}

}  // namespace
