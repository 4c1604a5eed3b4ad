/*
 * Puts cars, a building, coins and a pedestrian on the parade ground, sends them damage or lets
 * time pass, and checks how they look, what they pay and when they vanish. Objects that are
 * expected to disappear are held by Ref, which turns false once the object is gone. Most waits are
 * chosen just before and just after a time limit, so changing a prop's timing means changing these
 * numbers.
 */
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "game/core/target_tag.h"
#include "game/world/props/breakable_building.h"
#include "game/world/props/coins.h"
#include "game/world/props/destructible_car.h"
#include "game/world/props/random_looks.h"
#include "support/parade_ground.h"

namespace {

class CityProps : public ParadeGround {
protected:
    // Counts direct children alone, not what lies deeper.
    static int shownChildren(const SceneObject& parent) {
        return static_cast<int>(std::ranges::count_if(parent.children(), [](auto child) { return child->shown(); }));
    }
};

TEST_F(CityProps, ACarShowsItsDamageIsFlungAndPaysOnce) {
    muster("- {use: templates/city/cars/taxi, at: [0, 0, 20], components: {CarCtrl: {defcultHP: 100}}}");
    const Ref<SceneObject> car = named("Taxi");
    seconds(0.6f);
    EXPECT_TRUE(state().carList.contains(car));

    // 100 - 70 leaves 30, which the tag has to report as well.
    car->send("BeAttack", 70);
    EXPECT_EQ(shownChildren(car->child("Export")), 2);
    EXPECT_EQ(car->get<ArticalTag>().helth, 30);

    // The first hit of 30 uses up the remaining health. The second strikes the wreck and must not
    // pay again.
    for (int hit = 0; hit < 2; ++hit) car->send("BeAttack", 30);
    EXPECT_EQ(shownChildren(car->child("Export")), 4);
    EXPECT_EQ(record().playerExp, car->get<CarCtrl>().expValue);
    EXPECT_EQ(record().playerCirValue, 3);
    EXPECT_TRUE(state().carList.empty());
    seconds(1);
    EXPECT_GT(distance(car->position(), Vec3(0, 0, 20)), 0.3f);
    // With the second above this makes 5.2 seconds since the car was destroyed.
    seconds(4.2f);
    EXPECT_FALSE(car);
}

TEST_F(CityProps, ACarGoesAfterFiveSecondsInARowOutOfSight) {
    muster("- {use: templates/city/cars/taxi, at: [0, 0, 20]}");
    const Ref<SceneObject> car = named("Taxi");
    const auto look = [&](float yaw, float time) {
        findTagged("MainCamera")->setRotation(fromYaw(yaw));
        seconds(time);
    };
    // The time out of sight has to be unbroken. After 4 seconds away, a glance of 0.1 starts the
    // count afresh, so another 4.8 leaves the car standing, and 0.4 more brings it to 5.2. Added
    // up, 4 and 4.8 would have removed it already.
    look(0, 6);
    look(180, 4);
    look(0, 0.1f);
    look(180, 4.8f);
    EXPECT_TRUE(car);
    seconds(0.4f);
    EXPECT_FALSE(car);
    EXPECT_TRUE(state().carList.empty());
}

TEST_F(CityProps, ABuildingFallsAtTheNinthBlastAndReturnsEachTime) {
    muster("- {use: templates/city/buildings/breakable, at: [0, 0, 30]}");
    SceneObject& hall = named("Hall");
    const SceneObject& piece = hall.child("DesGroup").child(12);
    // The renderer decides whether the hall stands. The collider and the roof must agree with it,
    // or the player could walk into an unseen wall.
    const auto stands = [&] {
        const bool drawn = hall.get<Renderer>().enabled();
        EXPECT_EQ(hall.get<Collider>().enabled(), drawn);
        EXPECT_EQ(hall.child("RoofSlab").shown(), drawn);
        return drawn;
    };
    // The second round shows that the count of blasts starts again after the hall has returned.
    for (int round = 1; round <= 2; ++round) {
        for (int blast = 0; blast < 8; ++blast) hall.send("Broken");
        seconds(1);
        EXPECT_TRUE(stands());

        hall.send("Broken");
        EXPECT_GT(piece.position().y, 7);
        EXPECT_EQ(record().playerCirValue, round);
        seconds(4.9f);
        EXPECT_LT(piece.position().y, 7);
        // This makes 74.9 seconds since the collapse, with the hall still away. At 75.1 it has to
        // be back and its pieces put away.
        seconds(70);
        EXPECT_FALSE(piece.active() || stands());
        seconds(0.2f);
        EXPECT_TRUE(stands());
    }
}

TEST_F(CityProps, ACoinPaysOnceThoughItIsTouchedTwice) {
    for (const char* kind : {"coin", "treasure"}) {
        muster(fmt::format("- {{name: Prize, use: templates/city/{}, at: [0, 1, 10]}}", kind));
        const Ref<SceneObject> prize = named("Prize");
        // Equal ends of the range make the amount certain: 7 coins.
        prize->get<CoinPickup>().coinMoney = {7, 7};
        const int before = record().coin;
        // Two heroes stand at the same distance from the prize, on either side, so both can touch
        // it. It must still pay one of them alone.
        clone(named("Hero"), {0.5f, 1, 9});
        named("Hero").setPosition({-0.5f, 1, 9});
        seconds(2.1f);
        EXPECT_EQ(record().coin, before + 7) << kind;
        EXPECT_FALSE(prize) << kind;
    }
}

TEST_F(CityProps, ACoinTouchedFromTooFarIsGoneAfterTenSeconds) {
    // The coin lies farther off than the shortened pickDis allows. It is still there at 9.8
    // seconds and gone at 10.2, with nothing paid.
    muster("- {use: templates/city/coin, at: [0, 1, 3], components: {Prop_Money: {pickDis: 2}}}");
    const Ref<SceneObject> coin = named("Coin");
    const int before = record().coin;
    seconds(9.8f);
    EXPECT_TRUE(coin);
    seconds(0.4f);
    EXPECT_FALSE(coin);
    EXPECT_EQ(record().coin, before);
}

TEST_F(CityProps, APedestrianWearsOneLookOrNone) {
    muster("- use: templates/units/pedestrian");
    auto& skin = the<Modularity::ChangeSkin>();
    const auto worn = [&] {
        return std::ranges::count_if(skin.skinModelChange, [](auto& look) { return look._model[0]->shown(); });
    };
    EXPECT_EQ(worn(), 1);
    // No look has the index -1, so they are all hidden.
    skin.ChangeSkins(-1);
    EXPECT_EQ(worn(), 0);
}

}  // namespace
