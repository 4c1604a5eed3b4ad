/*
 * Plays one soak script twice from the same seed, without drawing and with it, and requires equal
 * output.
 */
#include <gtest/gtest.h>

#include "playtest/interpreter.h"

namespace {

std::string digestsOfEveryWayIn(int drawEvery) {
    std::ostringstream out;
    const playtest::Setup setup{.game = {.contentFolder = "content", .seed = 7}, .drawEvery = drawEvery};
    playtest::playScript("tests/play/soak/every_way_in.play", setup, out);
    return out.str();
}

TEST(Pictures, ChangeNothingInPlay) {
    const std::string undrawn = digestsOfEveryWayIn(0);
    // Without this, two empty outputs would count as equal.
    EXPECT_EQ(std::ranges::count(undrawn, '\n'), 10);
    EXPECT_EQ(digestsOfEveryWayIn(200), undrawn);
}

}  // namespace
