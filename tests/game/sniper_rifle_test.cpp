/*
 * Exercises the sniper rifle with its scope, bullets, skills, buttons and shop in the staged yard.
 * Most tests place motionless dummies with 1000 blood, aim through the scope or set the aim point,
 * fire, and read the blood that is left. A plain bullet takes 50, which the expected numbers build
 * on. Cooldown tests check just before and just after the moment when a button should come back.
 * Upgrades are set on the skill objects directly, except where the shop itself is tested.
 */
#include "engine/camera/camera.h"
#include "engine/canvas/button.h"
#include "game/modes/sniper/hud/hud.h"
#include "game/modes/sniper/hud/shop.h"
#include "game/modes/sniper/rifle/bullet.h"
#include "game/modes/sniper/rifle/scope_sway.h"
#include "game/modes/sniper/skills/explosive_shell.h"
#include "game/modes/sniper/skills/lure.h"
#include "game/modes/sniper/skills/mass_confusion.h"
#include "game/modes/sniper/skills/multi_headshot.h"
#include "game/modes/sniper/zombies/parts.h"
#include "support/sniper_yard.h"

namespace {

using namespace GunsModeSpace;

class SniperRifleTest : public SniperYard {
protected:
    static Button& button(std::string_view name) { return named(name).get<Button>(); }
};

TEST_F(SniperRifleTest, AimHasADeadZoneSlowsWithTheZoomAndStopsAtItsLimits) {
    const auto yaw = [] { return rifle().object().localAngles().y; };
    rifle().y_Speed = 1;
    // Both parts are below the dead zone, so the yaw stays at 270. The later move of 2 shows that
    // at speed 1 the input is added in full.
    rifle().Move({0.05f, 0.08f});
    EXPECT_NEAR(yaw(), 270, 0.01f);
    rifle().Move({2, 0});
    EXPECT_NEAR(yaw(), 272, 0.01f);
    level().isBreathe = true;
    // At this zoom an input of 1 turns the rifle by 0.3 rather than 1.
    level().ChangeLenSize(0.5f);
    rifle().Move({1, 0});
    EXPECT_NEAR(yaw(), 272.3f, 0.01f);
    rifle().Move({1000, 0});
    EXPECT_NEAR(yaw(), rifle().maxDisY.y, 0.01f);

    // A tap can raise the rifle above the horizon, where its pitch reads as nearly 360.
    rifle().object().setLocalAngles({-1, 270, 0});
    // The pitch of -1 reads as 359. It has to be taken as -1 again before it is limited, or the
    // rifle would jump to the other end of its range.
    rifle().Move({0, 1});
    EXPECT_NEAR(rifle().object().localAngles().x, rifle().maxDisX.x, 0.01f);
}

TEST_F(SniperRifleTest, TheZoomIsAtLeastOne) {
    // The cases fit 60 degrees divided by a whole zoom of 20 times the slider: 0.26 gives 5.2, so
    // 5, and 60 / 5 = 12. At 0.025 the product is 0.5, and the least zoom of 1 keeps the full 60.
    for (const auto& [slider, fieldOfView] : {std::pair{0.5f, 6.0f}, {0.26f, 12.0f}, {0.025f, 60.0f}, {0.0f, 60.0f}}) {
        level().ChangeLenSize(slider);
        // The view needs this time to reach its new angle, which is then compared almost exactly.
        seconds(0.3f);
        EXPECT_FLOAT_EQ(mainCamera()->fieldOfView, fieldOfView) << slider;
    }
}

TEST_F(SniperRifleTest, ABulletHurtsOneMoreZombieThanItsCountAndWallsStopAllButOneType) {
    using enum ChuanJiaDamSkill::ChuanJiaDanType;
    // The hurt field counts zombies from the front of the line. With no type set, the bullet
    // passes through all four; the type that goes through walls still reaches one behind the
    // crates.
    const struct {
        ChuanJiaDamSkill::ChuanJiaDanType type;
        int count;
        bool behindCrates;
        int hurt;
    } cases[] = {
        {穿僵尸, 0, false, 1}, {穿僵尸, 2, false, 3}, {穿僵尸, 2, true, 0}, {穿墙, 1, true, 1}, {Null, 0, false, 4}};
    for (const auto& c : cases) {
        // The lane at z = -3.8 runs through the crates, the one at 1.2 is clear.
        const float z = c.behindCrates ? -3.8f : 1.2f;
        List<Ref<Zombie>> line;
        // The bullet flies towards -x, so this order is the order in which it meets them, and i <
        // c.hurt below picks the nearest ones.
        for (const float x : {-16.0f, -17.5f, -21.0f, -22.5f}) line.push_back(dummy({x, 0, z}));
        frames(2);
        SceneObject& bullet = launchBullet(*rifle().bullect, {-11, 0.7f, z}, {-30, 0.7f, z}, 5);
        bullet.get<ChuanJiaDanDamage>().Init(c.type, c.count);
        seconds(0.5f);
        for (int i = 0; i < line.count(); ++i)
            EXPECT_EQ(line[i]->blood, i < c.hurt ? 950 : 1000) << "count " << c.count << ", zombie " << i;
        killAll();
        // Dead zombies take about two seconds to disappear; the wait clears the lane for the next
        // case.
        seconds(2.1f);
    }
}

TEST_F(SniperRifleTest, AMissShowsWhereItStruckTheGround) {
    lookThroughScopeAt({-4, 0, 2});
    rifle().Shoot();
    // The aim point is copied right after the shot, so that later changes to it cannot affect the
    // comparison.
    const Vec3 aimed = level().posLen;
    ASSERT_TRUE(runUntil([] { return findNamed("Impact(Clone)") != nullptr; }, 1));
    EXPECT_LT(distance(findNamed("Impact(Clone)")->position(), aimed), 0.7f);
}

TEST_F(SniperRifleTest, AHeadShotCountsDoubleAndOnlyOnce) {
    const Ref<Zombie> zombie = dummy({-6, 0, 0});
    seconds(1);
    lookThroughScopeAt(zombie->object().findBelow<HeadBeAtk>()->object().position());
    rifle().Shoot();
    seconds(0.5f);
    // A head shot takes 2 * 50 = 100. Counting the head twice, or the body behind it too, would
    // leave less than 900.
    EXPECT_EQ(zombie->blood, 900);
    EXPECT_EQ(ticker(), "Head| Shoot");
}

TEST_F(SniperRifleTest, TheShellBurnsZombiesButNotHerAndCoolsDownFasterWithThePassive) {
    the<BaoLieJian>().Level = 1;
    the<CoolingAcceleratedSkill>().Lock = false;
    the<CoolingAcceleratedSkill>().Level = 2;
    const Ref<Zombie> caught = dummy({-4.5f, 0, 0});
    const Ref<Zombie> clear = dummy({-6, 0, 2});
    // The shell lands at the origin: caught is 4.5 units away, clear about 6.3, so the edge of the
    // blast lies between them.
    level().posLen = {0, 0, 0};
    hud().OnYinYouQiDan();
    // Choosing the second special shot must cancel the first, both in the rifle and on its button.
    hud().OnBaoLieDan();
    EXPECT_FALSE(rifle().isYinYouQi || named("YinYouQi/Check").shown());
    rifle().Shoot();
    seconds(4.2f);
    // The blast takes 180 at once, and the fire takes 20 four times within the 4.2 seconds, which
    // leaves 740.
    EXPECT_EQ(caught->blood, 1000 - 180 - 4 * 20);
    EXPECT_FALSE(caught->object().child("FireBaoLieJian").shown());
    EXPECT_EQ(clear->blood, 1000);
    EXPECT_EQ(healthLost(), 0);

    // These checks fall at 6.9 and 7.1 seconds after the shot, so the shortened cooldown must end
    // at about 7.
    seconds(2.7f);
    EXPECT_FALSE(button("BaoLieDan").usable);
    seconds(0.2f);
    EXPECT_TRUE(button("BaoLieDan").usable);
}

TEST_F(SniperRifleTest, TheMultiShotMarksTheOldestInTheScopeAndReplacesThoseThatLeave) {
    // Created first, so it is the oldest, yet it must not be marked because it stands out of the
    // scope's view.
    const Ref<Zombie> outside = dummy({-6, 0, 18});
    const Ref<Zombie> inside[] = {dummy({-6, 0, -2}), dummy({-6, 0, -1}), dummy({-6, 0, 1.5f}), dummy({-6, 0, 2.5f})};
    lookThroughScopeAt({-8, 0, 0.3f});
    hud().OnDuoChongBaoTouDan();
    frames();
    // The marks were on the first two inside. When one of them leaves, its mark passes to the next
    // oldest, so the shot takes 200 each from the second and the third.
    inside[0]->object().setPosition({-6, 0, -18});
    frames(3);
    EXPECT_TRUE(named("Mark2").shown());
    EXPECT_FALSE(named("Mark3").shown());
    rifle().Shoot();
    EXPECT_EQ((std::array{outside->blood, inside[0]->blood, inside[1]->blood, inside[2]->blood, inside[3]->blood}),
              (std::array{1000, 1000, 800, 800, 1000}));
    EXPECT_FALSE(named("Mark1").shown());
}

TEST_F(SniperRifleTest, ElitesResistOnlyTheWeakestConfusion) {
    const Ref<Zombie> tank = dummy({-20, 0, 0}, "tank");
    the<AllConfused>().Lock = false;
    // The weaker level comes first, so a field left over from the stronger one cannot spoil the
    // check that the tank resists.
    for (const int skillLevel : {0, 1}) {
        the<AllConfused>().Level = skillLevel;
        rifle().AllFreeZing();
        frames(2);
        EXPECT_EQ(tank->object().child("MagicFieldYellow").shown(), skillLevel == 1);
    }
}

TEST_F(SniperRifleTest, TheBreathIsHeldForTwoSecondsInTen) {
    hud().OnBreathBtnDown();
    seconds(1.9f);
    EXPECT_EQ(the<CameraCtrl>().douDongLess, 0.5f);
    seconds(0.2f);
    EXPECT_EQ(the<CameraCtrl>().douDongLess, 1);
    // The sum is now 9.9 seconds, so the ten seconds run from the press and include the two of
    // held breath.
    seconds(7.8f);
    EXPECT_FALSE(button("Breath").usable);
    seconds(0.2f);
    EXPECT_TRUE(button("Breath").usable);
}

TEST_F(SniperRifleTest, AnEmptyMagazineHidesTheFireButtonUntilAReloadOrALargerOneFillsIt) {
    lookThroughScopeAt({-4, 0, 2});
    // Buying the larger magazine comes last, because six shots might no longer empty it
    // afterwards.
    const std::function<void()> refills[] = {[] { hud().OnReloadMagazine(); }, [] { the<ShopPanel>().OnMagazine(); }};
    for (const auto& refill : refills) {
        for (int i = 0; i < 6; ++i) hud().OnFitBtnClick();
        frames(2);
        EXPECT_EQ(rifle().magazineHave, 0);
        EXPECT_FALSE(named("LensUI/Fire").shown());
        EXPECT_TRUE(named("MaginzeLock").shown());
        refill();
        seconds(2);
        EXPECT_TRUE(named("LensUI/Fire").active());
        EXPECT_FALSE(named("MaginzeLock").shown());
    }
}

TEST_F(SniperRifleTest, TheShopSellsEachItemThreeTimesAndTheDamageEndsWithTheScene) {
    level().coin = 100000;
    ShopPanel& shop = the<ShopPanel>();
    shop.object().show();
    seconds(0.5f);
    for (const ShopPanel::ShopConFig& item : shop.shopConFig) {
        // The third purchase is the last: it disables the button, turns its text into a dash and
        // lights the third level mark.
        for (int i = 0; i < 3; ++i) item.levelUp->onClick();
        EXPECT_FALSE(item.levelUp->usable) << item.needName;
        EXPECT_EQ(labelAt(item.levelUp->object(), "Text").text, "-");
        EXPECT_TRUE(item.levelUp->object().parent()->child("LevelField").child(2).shown());
    }
    for (const MainBodySkill* skill : std::initializer_list<const MainBodySkill*>{
             &the<BaoLieJian>(), &the<DuoChongBaoTou>(), &the<YinUpiQi>(), &the<AllConfused>(),
             &the<ChuanJiaDamSkill>(), &the<CoolingAcceleratedSkill>(), &the<Shivers>()}) {
        EXPECT_FALSE(skill->Lock);
        // Three purchases lead to level 2, since levels count from 0 and the first purchase
        // unlocks the skill.
        EXPECT_EQ(skill->Level, 2);
    }
    EXPECT_EQ(labelAt(named("LensUI/Magazine"), "Max").text, "11");
    EXPECT_EQ(rifle().bullect->get<MorvixProjectileScript>().atk, 200);

    // The upgrade was written to the object that the rifle's bullets are copied from, so a fresh
    // scene must find its damage back at 50.
    stage("- include: scenes/sniper/world");
    EXPECT_EQ(rifle().bullect->get<MorvixProjectileScript>().atk, 50);
}

}  // namespace
