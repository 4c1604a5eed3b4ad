/*
 * Checks that the joystick's ring follows gamePause both ways: setting the flag hides it, and
 * clearing the flag brings it back.
 */
#include "game/core/game_manager.h"
#include "support/game_test.h"

using StickPauseTest = GameTest;

TEST_F(StickPauseTest, TheRingIsHiddenOnlyDuringTheIntro) {
    stage("- {use: templates/ui/canvas, children: [{use: templates/ui/joystick}]}");
    for (const bool paused : {true, false}) {
        GameManager::Instance().gamePause = paused;
        frames();
        EXPECT_EQ(named("JoystickMove/Background").shown(), !paused);
    }
}
