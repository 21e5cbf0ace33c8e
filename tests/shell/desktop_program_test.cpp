// The desktop game program ended as a desktop program is.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace {

// Without comic.ttf and music/pista2.ogg the game still reaches its title
// menu and waits there; Ctrl-C (SIGINT) then ends it cleanly with status 0.
// The signal comes late enough for a busy machine to have started SDL, whose
// handler turns it into a quit event (before that it would kill: 130).
TEST(GameProgram, RunsWithoutFontOrMusicAndEndsCleanlyOnInterrupt) {
    const auto run = testing_support::runGameProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "-s INT 6");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.leftFiles.empty()) << "the game created " << run.leftFiles.front();
}

}  // namespace
