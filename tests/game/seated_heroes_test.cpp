/*
 * Seats each kind of hero in mid-air, makes it act, and checks that it neither acts nor falls;
 * then unseats it and repeats the same act. The second half is the control: it proves that the act
 * does work, so the first half cannot pass just because the act was wrong. Each case pairs an act
 * with a test of its result.
 */
#include <functional>

#include "game/heroes/modular/brute.h"
#include "game/heroes/modular/flyer.h"
#include "game/heroes/modular/mover.h"
#include "game/heroes/swinger/swinger.h"
#include "support/hero_yard.h"

namespace {

using namespace Modularity;

class SeatedHero : public HeroYard {
protected:
    // Holds all the keys together for 0.2 seconds, then runs frames after the release so that it
    // is seen before the next press.
    void pressKeys(std::initializer_list<const char*> keys) {
        for (const char* key : keys) input().pressKey(key);
        seconds(0.2f);
        for (const char* key : keys) input().releaseKey(key);
        frames();
    }
};

// A car carries the hero. Until it gets out, nothing of the hero's own may move it or act for it.
TEST_F(SeatedHero, NeitherFallsNorActsOnItsOwnUntilItGetsOut) {
    const struct {
        const char* kind;
        std::function<void()> act;
        std::function<bool()> acted;
    } cases[] = {
        {"brute", [] { the<HulkEventCtrl>().OnFit(); }, [] { return !hitsOn("Car").empty(); }},
        {"flyer",
         [this] {
             // Flying up is asked for over ten frames, as a held control would do, rather than
             // once.
             for (int frame = 0; frame < 10; ++frame) {
                 the<ZAVAEventCtrl>().MoveVer(1);
                 frames();
             }
         },
         [] { return the<PlayerMoveCtrl>().isFly; }},
        {"swinger",
         [this] {
             pressKeys({"Space", "J", "K"});
         },
         [] {
             const SPROEEventCtrl& swinger = the<SPROEEventCtrl>();
             // Any one of the three results counts as acting, so while seated all of them must
             // stay false.
             return swinger.isJump || swinger.m_animator->flag("Fit") || state().isFly;
         }},
    };
    for (const auto& [kind, act, acted] : cases) {
        SCOPED_TRACE(kind);
        yard(kind, dummy("Car", 2.5f, 0, "Car"));
        state().AddCar(named("Car"));
        seconds(0.6f);
        hero().get<StickMover>().seated = true;
        // No frame runs between taking the seat and being lifted, so the hero gets no chance to
        // fall and the height can be compared exactly.
        hero().setPosition({0, 1.5f, 0});

        act();
        seconds(0.5f);
        EXPECT_FALSE(acted());
        EXPECT_EQ(hero().position().y, 1.5f);

        hero().get<StickMover>().seated = false;
        act();
        EXPECT_TRUE(acted());
    }
}

}  // namespace
