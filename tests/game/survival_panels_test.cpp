/*
 * Checks the panels of the survival mode: tuning fields and buttons, skins, the pop-up, the
 * question before leaving, and tips. The tests click and type as a player would, then read the
 * values in the components behind the panels. The pop-up and the leaving window both stop the game
 * through the time scale, so their tests also check that it returns to 1.
 */
#include <climits>

#include "engine/canvas/text_input.h"
#include "engine/render/renderer.h"
#include "game/combat/damage_areas.h"
#include "game/combat/shots/rocket.h"
#include "game/combat/skills/hero_skills.h"
#include "game/modes/arena/survival/panels.h"
#include "game/modes/arena/survival/tuning_panel.h"
#include "game/modes/arena/tips.h"
#include "support/survival_yard.h"

namespace {

using namespace SurvivalSpace;

class SurvivalPanels : public SurvivalYard {
protected:
    /// Types into a row of the tuning panel, and presses its button.
    static void apply(const std::string& row, const std::string& typed) {
        named(row + "/Field").get<TextInput>().text = typed;
        click(row + "/Apply");
    }
    static TaskPanel& tuning() { return the<TaskPanel>(); }
};

TEST_F(SurvivalPanels, ATypedTextCountsOnlyAsAFittingNumber) {
    yard();
    apply("Range", " 7.5 ");
    apply("Damage", " 12");
    // The good values went in first, so a rejected text shows as an unchanged number and label.
    // 1e39 is beyond float, and 2147483648 is one more than an int holds.
    for (const char* bad : {"", "abc", "7,5", "3 4", "nan", "inf", "-inf", "1e39"}) apply("Range", bad);
    for (const char* bad : {"", "2.5", "2147483648", "-99999999999"}) apply("Damage", bad);
    EXPECT_EQ(player().disAttack, 7.5f);
    EXPECT_EQ(textOf("Range/Text"), "玩家攻击距离:7.5");
    EXPECT_EQ(tuning().morvixProjectileScript->atk, 12);
    EXPECT_EQ(textOf("Damage/Text"), "玩家攻击力:12");
}

TEST_F(SurvivalPanels, TunedSumsDoNotOverflow) {
    yard();
    int& rockets = tuning().PlayerSkillCtrlBase->ROCKETCount;
    click("FewerRockets");
    EXPECT_EQ(rockets, 1);
    // One below the limit, so the first press reaches INT_MAX and the second would overflow. The
    // reference follows the live value.
    rockets = INT_MAX - 1;
    apply("Damage", "2147483647");
    // Twice 2000000000 is more than an int holds, so the damage stops at INT_MAX. Twice 3e38 would
    // be infinite as a float, so the area stays at 3e38.
    for (int twice = 0; twice < 2; ++twice) {
        click("DamageUp");
        click("MoreRockets");
        apply("RocketDamage", "2000000000");
        apply("RocketArea", "3e38");
    }
    EXPECT_EQ(rockets, INT_MAX);
    EXPECT_EQ(tuning().morvixProjectileScript->atk, INT_MAX);
    EXPECT_EQ(named("SalvoRocket/Expor").get<LightingCtrl>().diamage, INT_MAX);
    EXPECT_EQ(named("SalvoRocket/Rocket").get<RocketMoce>().atkArea, 3e38f);

    auto& zombie = stander(0, 9);
    // 100 - INT_MIN does not fit in an int, so the blood stops at the largest value.
    zombie.BeAttack(INT_MIN);
    EXPECT_EQ(zombie.blood, INT_MAX);
}

TEST_F(SurvivalPanels, ATunedFirstStrikeReachesLaterZombiesOfEveryKind) {
    for (const char* kind : {"Zombie", "Elite", "Howler", "Spitter", "Bomber"}) {
        yard();
        // The value is set before the zombie exists, because it is meant for those that come
        // later.
        apply("FirstStrike", "1.5");
        EnemyCtrl& zombie = chaser(0, 1.5f, fmt::format("Spares/{}", kind));
        zombie._speed = 0;
        seconds(1.4f);
        EXPECT_EQ(healthLost(), 0) << kind;
        EXPECT_TRUE(zombie.attackPlayer) << kind;
        seconds(0.2f);
        // The timer restarts with a strike. It is read instead of the health because a spitter's
        // glob still has to fly before it hurts.
        EXPECT_LT(zombie.attackTimer, 0.2f) << kind << " has not struck";
    }
}

TEST_F(SurvivalPanels, ASkinOutsideTheListChangesNothing) {
    yard();
    // The valid index comes first, so that 2 and -1 have a known skin to leave in place.
    for (const int index : {1, 2, -1}) tuning().ChangeSkin(index);
    EXPECT_TRUE(tuning().skinnedMeshRenderer->material.skin == tuning().skinTextureS[1]);
}

TEST_F(SurvivalPanels, ThePopUpStopsTimeOnlyWhileItIsUp) {
    yard();
    seconds(1);
    EXPECT_EQ(timeScale(), 1);
    // Closed before its delayed call, during its tween, and once it has stopped time.
    for (const float shownFor : {0.2f, 0.65f, 0.9f}) {
        named("RockGetPanel").show();
        seconds(shownFor);
        EXPECT_EQ(timeScale(), shownFor > 0.8f ? 0 : 1);
        click("RockGetPanel/Take");
        // Long enough for a leftover delayed call or tween to fire; if closing did not cancel it,
        // time would stop again with no panel up.
        seconds(2);
        EXPECT_FALSE(named("RockGetPanel").shown()) << shownFor;
        EXPECT_EQ(timeScale(), 1) << shownFor;
    }
}

TEST_F(SurvivalPanels, TheWaveStandsStillWhileLeavingIsAsked) {
    yard();
    const SceneObject& zombie = chaser(0, 30).object();
    seconds(1);
    click("MainPanel/Leave");
    const std::string clock = textOf("WaveClock/Text");
    const Vec3 at = zombie.position();
    // These seconds still pass for the test, but at scale 0 neither the clock nor the zombie may
    // move.
    seconds(3);
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(textOf("WaveClock/Text"), clock);
    EXPECT_EQ(zombie.position(), at);

    click("PlayEndPanl/Window/Close");
    seconds(1.1f);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_NE(textOf("WaveClock/Text"), clock);
    EXPECT_NE(zombie.position(), at);
}

TEST_F(SurvivalPanels, TheGroupGivesEachTipItsOwnTwoSecondsAndTheSingleDisplayCutsTheSecondShort) {
    yard("- {name: Single, use: templates/arena/sign, components: {PlayerTipsUI: {}}}");
    const auto groupTips = [] { return howMany<ZiroruVirudSpace::PlayerTipsUI>(); };
    EXPECT_FALSE(named("Single").shown());
    putPlayerAt(3, 4);
    announceTip("one");
    seconds(1.5f);
    putPlayerAt(9, 9);
    announceTip("two");
    EXPECT_EQ(textOf("Single"), "two");
    EXPECT_EQ(named("Single").position(), Vec3(9, 5.31f, 9));
    EXPECT_EQ(groupTips(), 2);

    seconds(0.45f);
    // The first tip is 1.95 seconds old, still there, and 2 above the height at which the single
    // display shows.
    EXPECT_LT(distance(named("Tip(Clone)").position(), Vec3(3, 7.31f, 4)), 0.01f);
    seconds(0.1f);
    // At 2.05 seconds the first tip's time is over. The single display hides with it although
    // "two" is only 0.55 seconds old, while the group keeps the second tip until 3.5.
    EXPECT_FALSE(named("Single").shown());
    EXPECT_EQ(groupTips(), 1);
    seconds(1.5f);
    EXPECT_EQ(groupTips(), 0);
}

}  // namespace
