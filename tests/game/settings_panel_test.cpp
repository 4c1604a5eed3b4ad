/*
 * Opens the settings panel from the menu and checks that the sound switch is ticked only when a
 * device exists and sound is not muted, and that it can be used only with a device.
 */
#include "engine/canvas/button.h"
#include "game/core/game_manager.h"
#include "game/ui/menu/main_menu.h"
#include "support/game_test.h"

namespace {

using namespace BaseMonoManager::Panel;
using Settings = GameTest;

TEST_F(Settings, TheSoundSwitchShowsWhetherThereIsSound) {
    struct Case {
        bool withoutDevice, muted;
        bool checked, usable;
    };
    for (const Case c : {Case{false, false, true, true}, {false, true, false, true}, {true, false, false, false}}) {
        options.mute = c.withoutDevice;
        // The device option is set before the restart and the saved mute after it, so that the
        // restarted game starts with the first and the second is written to the variables now in
        // use.
        restart();
        vars().gameConfig.isMute = c.muted;
        game->open("ManueScene");
        frames();
        the<ManuePanel>().OnSettingClick();
        frames();
        const SceneObject& sound = named("SettingPanel/Sound");
        EXPECT_EQ(sound.child("Check").shown(), c.checked) << c.withoutDevice << c.muted;
        EXPECT_EQ(sound.get<Button>().usable, c.usable) << c.withoutDevice << c.muted;
    }
}

}  // namespace
