// Passes a screen sleeps through without looking at its input (the
// browser's results screen): recorded, they key the next input as the same
// number of passes that found nothing would; played back, no more of them
// go by than come before the recording's next input. Each recording and
// playback runs in a child process of its own, as the game's counters are
// the program's.
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/images.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "replay/replay.h"
#include "replay/start.h"
#include "support/events.h"
#include "support/files.h"

namespace {

using testing::ExitedWithCode;
using testing_support::pushKey;

// Passes of the results screen that find nothing before the player's START.
constexpr uint32_t quietPasses = 40;

void openGameScreen() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) != 0) std::exit(20);
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_HWSURFACE);
    if (!screen) std::exit(21);
    resetButtons();
    testing_support::drainEvents();
}

void fail(const char* why) {
    std::fprintf(stderr, "%s\n", why);
    std::exit(30);
}

// A pass that finds nothing, then the quiet passes (slept through or looked
// at), then START pressed and let go, taken by one pass.
void recordResultsScreen(const std::string& path, bool sleptThrough) {
    openGameScreen();
    fixRecordingSeed(7);
    if (recordGame(path.c_str()) != -1) fail("cannot record");
    chooseGameSeed(1);
    SDL_Event event;
    if (pollEvent(&event)) fail("an event before any was pushed");
    if (sleptThrough) {
        if (skipQuietPasses(quietPasses) != quietPasses) fail("the recorder let fewer passes go by");
    } else {
        for (uint32_t pass = 0; pass < quietPasses; ++pass)
            if (pollEvent(&event)) fail("an event in a quiet pass");
    }
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushKey(SDL_KEYUP, SDLK_RETURN);
    while (pollEvent(&event)) {
    }
    std::exit(finishReplay(GameEnd::menuExit));
}

void expectAhead(uint32_t most, uint32_t expected, const char* when) {
    const uint32_t ahead = quietPassesAhead(most);
    if (ahead == expected) return;
    std::fprintf(stderr, "%s: %u passes ahead, not %u\n", when, ahead, expected);
    std::exit(31);
}

void playResultsScreenBack(const std::string& path) {
    openGameScreen();
    if (playBackGame(path.c_str(), false) != -1) fail("cannot play back");
    chooseGameSeed(1);
    SDL_Event event;
    if (pollEvent(&event)) fail("an event in the first pass");
    expectAhead(1000, quietPasses, "before START");
    expectAhead(12, 12, "with a limit below");
    // The player's own key is not the recording's and does not stop the skip.
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    if (skipQuietPasses(1000) != quietPasses) fail("more or fewer passes went by than come before START");
    expectAhead(1000, 0, "at START");
    if (skipQuietPasses(5) != 0) fail("a pass holding START went by");
    if (!pollEvent(&event) || event.type != SDL_JOYBUTTONDOWN || event.jbutton.button != buttonStart)
        fail("START was not the next input");
    if (!pollEvent(&event) || event.type != SDL_JOYBUTTONUP) fail("START's release was not taken with it");
    if (pollEvent(&event)) fail("an input after START");
    expectAhead(1000, 1, "at the recording's end");
    std::exit(finishReplay(GameEnd::menuExit));
}

class QuietPasses : public ::testing::Test {
protected:
    void SetUp() override {
        folder = testing::TempDir() + "htl-quiet-" + std::to_string(getpid()) + "-";
        polled = folder + "polled.htlgame";
        slept = folder + "slept.htlgame";
    }
    void TearDown() override {
        std::remove(polled.c_str());
        std::remove(slept.c_str());
    }
    std::string folder, polled, slept;
};

TEST_F(QuietPasses, RecordedTheyKeyTheNextInputAsPassesThatFoundNothing) {
    EXPECT_EXIT(recordResultsScreen(polled, false), ExitedWithCode(0), "");
    EXPECT_EXIT(recordResultsScreen(slept, true), ExitedWithCode(0), "");
    const auto bytes = testing_support::readFile(slept);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes, testing_support::readFile(polled));
}

TEST_F(QuietPasses, PlayedBackNoneGoesByPastTheRecordingsNextInput) {
    EXPECT_EXIT(recordResultsScreen(slept, true), ExitedWithCode(0), "");
    EXPECT_EXIT(playResultsScreenBack(slept), ExitedWithCode(0), "");
    EXPECT_EXIT(playResultsScreenBack(polled.append("-missing")), ExitedWithCode(30), "cannot play back");
}

}  // namespace
