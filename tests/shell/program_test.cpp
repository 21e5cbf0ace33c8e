// The built game program run as a player would run it, headless.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace {

TEST(GameProgram, ExitsWithOneWhenTheScreenCannotOpen) {
    EXPECT_EQ(testing_support::runGameProgram("SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy", "10").status, 1);
}

}  // namespace
