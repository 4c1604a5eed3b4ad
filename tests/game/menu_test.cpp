/*
 * Opens the real menu scene and checks its panels and the scene loader against the saved player
 * data. The tests write the saved values first, open the scene and let frames run so that the
 * panels fill themselves from them, then press buttons through their handlers and compare what is
 * shown with what is stored. The loader test goes the other way round: it asks for a scene that
 * does not exist and expects the menu to stay in place with a notice over it.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/content/scenes.h"
#include "engine/platform/date.h"
#include "game/core/game_manager.h"
#include "game/core/scene_loader.h"
#include "game/ui/menu/hero_choice.h"
#include "game/ui/menu/mission_list.h"
#include "game/ui/menu/sign_in.h"
#include "game/ui/widgets.h"
#include "support/game_test.h"

namespace {

using namespace BaseMonoManager::Panel;
using Menu = GameTest;

TEST_F(Menu, TheMissionListOpensOnTheHighestLevelReachedAndLocksTheRest) {
    vars().playerConfig.maxMessionLevel = 2;
    game->open("ManueScene");
    frames();
    const SceneObject& entries = the<ChooseLevelPanel>().object().child("Scroll View/Viewport/Content");
    for (int level = 0; level < 5; ++level) {
        // With 2 as the highest level reached, entries 0 to 2 can be pressed and 3 and 4 cannot.
        // The marker sits on entry 2 alone.
        EXPECT_EQ(entries.child(level).get<Button>().usable, level <= 2);
        EXPECT_EQ(entries.child(level).child("LevelNode/IsChooseLevel").shown(), level == 2);
    }
    EXPECT_EQ(vars().storyGameLV, 2);

    entries.child(0).get<Button>().onClick();
    // A click must move both the stored level and the marker, or the player would start another
    // level than the one shown.
    EXPECT_EQ(vars().storyGameLV, 0);
    EXPECT_FALSE(entries.child(2).child("LevelNode/IsChooseLevel").shown());
}

TEST_F(Menu, EachModeOffersItsStrongerSuit) {
    game->open("ManueScene");
    frames();
    ChooseRolePanel& choice = the<ChooseRolePanel>();
    const auto& skins = vars().playerConfig.skinInfos;
    struct Case {
        GameType mode;
        int offered, afterClosing;
    };
    // The scene is opened once for all three cases, so their order matters: each one starts from
    // the skin the former closing left. In the first, playing puts on skin 1 and closing goes back
    // to 0; in the last, closing leaves the offered skin 2 on.
    for (const Case c : {Case{GameType::GTA_GAME, 1, 0}, {GameType::MISSION_GAME, 2, 1}, {GameType::GUN_GAME, 2, 2}}) {
        vars().gameType = c.mode;
        choice.OnChooseRoleClick(0);
        choice.OnPlayClick();
        EXPECT_EQ(vars().playerConfig.nowUseMarital, skins[c.offered].spriteMaritalTexture);
        choice.OnCloseClick();
        EXPECT_EQ(vars().playerConfig.nowUseMarital, skins[c.afterClosing].spriteMaritalTexture);
    }
}

TEST_F(Menu, TheDailyPanelDressesAsClaimedOnlyTheDaysClaimed) {
    const Date date = today();
    // Zero-padded fields joined by colons, so a day in March has 03 in the middle. The stored day
    // is today's in all cases, which leaves the flag and the count to make the difference.
    const std::string todayText = fmt::format("{:04}:{:02}:{:02}", date.year, date.month, date.day);
    enum Look { Claimed, Today, ToCome };
    struct Case {
        int claimed;
        bool claimedToday;
        std::vector<Look> looks;  ///< Of the first days; those after them are to come.
    };
    // One day claimed gives two different rows: if it was claimed today, the second day is still
    // to come; if not, the second day is today's.
    const Case cases[] = {
        {0, false, {Today, ToCome}},
        {1, true, {Claimed, ToCome, ToCome}},
        {1, false, {Claimed, Today, ToCome}},
        {3, true, {Claimed, Claimed, Claimed, ToCome}},
        {6, true, {Claimed, Claimed, Claimed, Claimed, Claimed, Claimed, ToCome}},
    };
    for (const Case& c : cases) {
        vars().signConfig = {.isSign = c.claimedToday, .signDay = todayText, .signDayCount = c.claimed};
        // Opened anew for each case, after the config is set, so that the panel dresses from this
        // case's values.
        game->open("ManueScene");
        frames();
        const SignPanel& panel = the<SignPanel>();
        const SceneObject& slots = panel.object().child("SignItemTrans");
        // The loop below uses the slot's index for signItem as well, so it must not start unless
        // both have the same length.
        ASSERT_EQ(slots.childCount(), panel.signItem.count());
        for (int day = 0; day < slots.childCount(); ++day) {
            const SignPanel::SignItem& item = panel.signItem[day];
            const Look look = day < static_cast<int>(c.looks.size()) ? c.looks[day] : ToCome;
            const Asset<Sprite> expected = look == Claimed ? item.beSignSprite
                                           : look == Today ? item.isSignSprite
                                                           : item.noSignSprite;
            EXPECT_EQ(slots.child(day).child("Bg").get<Image>().sprite, expected)
                << c.claimed << " claimed, day " << day + 1;
        }
    }
}

TEST_F(Menu, AnUnknownSceneLeavesTheCurrentOneUsable) {
    game->open("Boot");
    ASSERT_TRUE(runUntil([] { return scenes().current() == "ManueScene"; }, 5));
    KorvaneLoadScene::Instance().LoadSync("Atlantis");
    // Long enough for the loader's cover to fade. An opacity left above 0 would lie over the menu.
    seconds(3);
    EXPECT_EQ(scenes().current(), "ManueScene");
    EXPECT_EQ(KorvaneLoadScene::Instance().object().get<CanvasGroup>().opacity, 0);
    // Told why, over the menu.
    EXPECT_TRUE(named("LoadFault").active());
    EXPECT_TRUE(
        named("LoadFault/Reason").get<Label>().text.starts_with("there is no readable file \"scenes/Atlantis.yaml\""));
    EXPECT_EQ(logged("Atlantis could not be loaded"), 1);

    // The next load takes the notice away as it starts, so that it does not come along into the next scene.
    KorvaneLoadScene::Instance().LoadSync("ManueScene");
    // Checked without letting a frame pass: LoadSync itself has to hide the notice. The second
    // check, 3 seconds later, makes sure that the arriving scene does not show it again.
    EXPECT_FALSE(named("LoadFault").active());
    seconds(3);
    EXPECT_FALSE(named("LoadFault").active());
}

}  // namespace
