/*
 * Checks the places of the survival yard: spots that sell, towers with their upgrade rings, a
 * gate, a first aid pickup and signs. A test writes the yard as scene text, puts the player and
 * zombies at exact distances, and lets frames or seconds pass. Results are read from the coins,
 * the zombies' blood, texts, image fills and what is shown. Tests that need a fresh yard for each
 * case build it inside their loop.
 */
#include "engine/camera/camera.h"
#include "engine/canvas/canvas.h"
#include "engine/platform/screen.h"
#include "game/modes/arena/survival/flying_coins.h"
#include "game/modes/arena/survival/gate.h"
#include "game/modes/arena/survival/pay_spot.h"
#include "game/modes/arena/survival/pickups.h"
#include "game/modes/arena/survival/tower.h"
#include "support/survival_yard.h"

namespace {

using SurvivalSpace::ShaoPaoFire;

class SurvivalCamp : public SurvivalYard {
protected:
    /// A spot at (20, 0) that hides "Wall", shows "Prize", raises "Up" and lowers "Down".
    void spotYard(int price) {
        // Doubled braces come out of fmt as single ones. The price fills both defcultNeedCoin and
        // needCoin, so the spot starts with nothing paid.
        yard(fmt::format(R"(
- place: [{{name: Wall}}, {{name: Prize, shown: false}}, {{name: Up}}, {{name: Down, at: [0, 9, 0]}}]
- name: Spot
  use: templates/survival/circle
  at: [20, 1.15, 0]
  components:
    PayBuyIsLandUI: {{defcultNeedCoin: {0}, needCoin: {0}, hideGO: [/Wall], showGO: [/Prize], OpenDoor: [/Up], CloseDoor: [/Down]}}
)",
                         price));
    }
    /// A tower at (20, 0), still hidden, whose ring is level with the player.
    void towerYard() {
        // The plot's own Spot is removed, so the tower stays hidden until buildTower() shows it.
        yard(R"(
- use: templates/survival/tower_plot
  at: [20, 0, 0]
  children: [{name: Spot, remove: true}, {name: ^Ring, at: [0, 1.15, 0]}]
)");
    }
    void buildTower() {
        named("Tower").show();
        frames();
    }
    /// A zombie that steps to (x, z), since a trigger notices only what moves.
    static void walkInto(float x, float z) { stander(x, z + 0.1f).object().setPosition({x, 1.15f, z}); }
    static void announceBreak(bool begun) { EventCenter::Broadcast(EventCentType::TowerLevelUpBord, begun); }
    static float fillOf(std::string_view path) { return named(path).get<Image>().fill; }
};

TEST_F(SurvivalCamp, ASpotTakesItsPriceInStepsAndOpens) {
    // The counts fit a step of a twentieth of the price, rounded down but at least one coin. 1000
    // goes in 20 steps of 50, 1010 needs a 21st for the last 10, and 19 goes coin by coin.
    const struct { int price, steps; } cases[] = {{1000, 20}, {1010, 21}, {19, 19}, {1, 1}};
    for (const auto& c : cases) {
        spotYard(c.price);
        coins() = 2000;
        // This is 4.9 from the spot. At exactly 5, as the next test shows, nothing is taken.
        putPlayerAt(15.1f, 0);
        // Stopping one step short proves that the wall does not open before the whole price is
        // paid.
        frames(c.steps - 1);
        EXPECT_TRUE(named("Wall").shown()) << c.price;
        frames();
        EXPECT_EQ(howMany<FeiDao_UI2>(), c.steps - 1);
        // Long enough for the flying coins to vanish and both doors to reach their ends, and for
        // any charge beyond the price to show.
        seconds(5.1f);
        EXPECT_EQ(coins(), 2000 - c.price);
        EXPECT_TRUE(named("Prize").shown() && !named("Wall").shown() && !named("Spot").shown()) << c.price;
        EXPECT_FLOAT_EQ(named("Up").position().y, 5.46f);
        EXPECT_FLOAT_EQ(named("Down").position().y, 1.888f);
        EXPECT_EQ(howMany<FeiDao_UI2>(), 0);
    }
}

TEST_F(SurvivalCamp, ASpotTakesWhatThereIsAndResumesLater) {
    spotYard(1000);
    const struct {
        float x;
        int brought, left;
    } visits[] = {{20, 120, 880}, {15, 500, 880}, {20, 879, 1}};
    // The first visit pays 120 of 1000 and leaves 880, a fill of 0.12. The second stands just out
    // of reach, so its 500 coins stay untouched. The third brings one coin too few, and a single
    // missing coin must keep the wall up.
    for (const auto& visit : visits) {
        coins() = visit.brought;
        putPlayerAt(visit.x, 0);
        seconds(1);
        EXPECT_EQ(textOf("Spot/Text"), std::to_string(visit.left));
        EXPECT_NEAR(fillOf("Spot/File"), 1 - static_cast<float>(visit.left) / 1000, 1e-5f);
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_TRUE(named("Wall").shown());
}

TEST_F(SurvivalCamp, ATowersVolleyHitsTheOldestZombieInRangeAndGrowsWithUpgrades) {
    const struct {
        float away;
        int moreShots, moreDamage, damage;
    } cases[] = {{19.5f, 0, 0, 20}, {20.5f, 0, 0, 0}, {1.8f, 0, 0, 20}, {10, 2, 0, 28}, {10, 0, 1, 30}};
    for (const auto& c : cases) {
        towerYard();
        named("Tower/Head").setAngles({0, 0, 0});
        const auto& oldest = stander(20, c.away);
        // The later zombie is 5 from the tower, nearer than an oldest one at 19.5 or 10, so a
        // tower that chose by distance would spare the zombie being measured.
        if (c.damage > 0) stander(20, -5);
        for (int i = 0; i < c.moreShots; ++i) the<ShaoPaoFire>().LevelUp();
        for (int i = 0; i < c.moreDamage; ++i) the<ShaoPaoFire>().LevelUp(9, 9);
        buildTower();
        seconds(2.5f);
        // By now one volley has landed. Two plain upgrades raise it from 20 to 28, and one
        // LevelUp(9, 9) raises it to 30.
        EXPECT_EQ(100 - oldest.blood, c.damage) << c.away;
    }
}

TEST_F(SurvivalCamp, ARingFillsWhileThePlayerIsNearAndThenSellsOneUpgrade) {
    towerYard();
    announceBreak(true);
    buildTower();
    EXPECT_FALSE(named("Ring").shown()) << "the tower was not there when the break began";
    announceBreak(true);
    const struct {
        float away, seconds, fill;
    } stays[] = {{4, 2, 2 / 3.0f}, {6, 2, 2 / 3.0f}, {8.5f, 0.1f, 0}, {4, 3.1f, 1}};
    // Three seconds nearby fill the ring, so two give 2/3. At 6 away the fill neither grows nor
    // drops, at 8.5 it is lost, and a full ring opens the panel.
    for (const auto& stay : stays) {
        EXPECT_FALSE(named("TowerPanel").shown());
        putPlayerAt(20 - stay.away, 0);
        seconds(stay.seconds);
        EXPECT_NEAR(fillOf("Ring/File"), stay.fill, 0.01f);
    }
    EXPECT_FALSE(named("Ring").shown());

    // The integer division gives the expected level: 999 coins buy nothing and leave the panel
    // open, 1000 buy level 1 and close it.
    for (const int brought : {999, 1000}) {
        EXPECT_TRUE(named("TowerPanel").shown());
        coins() = brought;
        click("MoreShots/Buy");
        EXPECT_EQ(the<ShaoPaoFire>().level, brought / 1000);
    }
    EXPECT_EQ(coins(), 0);
    EXPECT_FALSE(named("TowerPanel").shown());
}

TEST_F(SurvivalCamp, AGateIsWornOnlyByTheLiveZombiesInIt) {
    yard("- {name: Gate, use: templates/survival/gate, at: [20, 0, 0], with: {health: 20}}");
    const auto& gate = the<WoddleDoorCtrl>();
    putPlayerAt(20, 2);
    frames(3);
    // The player stood in the gate for three frames and left; the count of 12 below holds only if
    // that cost nothing.
    putPlayerAt(0, 0);
    walkInto(18.5f, 1.5f);
    walkInto(21.5f, 1.5f);
    seconds(2);
    // Each zombie takes 2 a second, so two of them take 8 of the 20 in two seconds.
    EXPECT_EQ(gate.HpDefcult, 12);
    killAll();
    seconds(4);
    // The zombies died without walking out, so the gate has to stop counting them by itself.
    EXPECT_EQ(gate.HpDefcult, 12);
    walkInto(20, 1.5f);
    // A single zombie needs 12 / 2 = 6 seconds for the rest.
    ASSERT_TRUE(runUntil([&] { return gate.HpDefcult == 0; }, 6.1f));
    seconds(0.5f);
    EXPECT_FALSE(named("Gate").shown());
}

TEST_F(SurvivalCamp, FirstAidIsOnlyForThePlayerAndItsFirstCountDownIsASecondLonger) {
    yard("- {name: Aid, use: templates/survival/pickup, with: {kind: BLOOD_Bag}, at: [20, 0, 0]}");
    const auto ready = [] { return named("Aid/Look").shown(); };
    walkInto(20, 0);
    seconds(0.2f);
    EXPECT_TRUE(ready());
    killAll();
    for (const float away : {31.0f, 30.0f}) {
        player().hp = 1;
        putPlayerAt(20, 0);
        frames(2);
        EXPECT_EQ(healthLost(), 0);
        EXPECT_EQ(textOf("Aid/CountDown"), "0:29");
        // The player steps away so that the pickup is not taken again the moment it returns.
        putPlayerAt(0, 0);
        // Still absent 0.2 seconds before the expected time and back within the next 0.4, so the
        // wait is pinned to about 31 seconds at first and 30 afterwards, though both count downs
        // read 0:29.
        EXPECT_FALSE(runUntil(ready, away - 0.2f));
        EXPECT_TRUE(runUntil(ready, 0.4f));
    }
}

TEST_F(SurvivalCamp, ASignFadesWhileItWouldLieUnderTheHud) {
    yard("- {name: Sign, use: templates/survival/sign, with: {text: Open the farm}}");
    SceneObject& sign = named("Sign");
    // Where its middle shows, 12 units from the camera, on a screen of 1280 or 1600 x 720.
    const struct {
        Vec2 at;
        bool wide, shows;
    } cases[] = {
        {{584, 671}, false, false},   // in the wave clock
        {{700, 640}, false, false},   // half under the zombie counter
        {{150, 150}, false, false},   // on the stick
        {{1180, 110}, false, false},  // beside the flames, over their key
        {{640, 360}, false, true},    // in the middle
        {{1000, 620}, false, true},   // just below the coins
        {{1000, 640}, false, false},  // touching them
        {{1100, 671}, false, false},  // in the coins ...
        {{1100, 671}, true, true},    // ... which a wider screen moves aside
    };
    for (const auto& c : cases) {
        service<Screen>().setWindowSize(c.wide ? glm::ivec2(2400, 1080) : glm::ivec2(1280, 720));
        seconds(0.3f);  // The signs learn of a new layout within a quarter of a second.
        sign.setPosition(the<Camera>().fromScreen({c.at, 12}));
        seconds(0.25f);
        EXPECT_EQ(sign.get<CanvasGroup>().opacity, c.shows ? 1 : 0)
            << c.at.x << ", " << c.at.y << (c.wide ? " wide" : "");
    }
    // It fades, rather than blinks, as it comes under the clock.
    sign.setPosition(the<Camera>().fromScreen({800, 671, 12}));
    seconds(0.1f);
    EXPECT_NEAR(sign.get<CanvasGroup>().opacity, 0.5f, 0.1f);
}

}  // namespace
