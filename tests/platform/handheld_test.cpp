// The handheld's own ways: the console's buttons as joystick 0, quit events
// that end nothing, the console's files named by the test build, and the end
// of the program handing the machine to the launcher.
#include <unistd.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "battle/state.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/touchPanel.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"
#include "shell/titleMenu.h"
#include "support/console.h"
#include "support/events.h"
#include "support/mission_fixture.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::holdConsoleButton;
using testing_support::letGoOfConsoleButton;

// Presses and releases the console's buttons through the support helpers and checks what comes
// back by two routes: the events drained with pollEvent, and the state that updateButtons
// refreshes and buttonHeld reads. A second group queues quit events ahead of the presses that let
// a screen finish, with a quit handler that only counts, and its teardown requires the count to be
// zero. The last tests set environment variables to redirect the calibration path and the touch
// device, and unset them again so that later tests do not inherit them.
constexpr std::array<Button, 13> consoleButtons{
    buttonUp,    buttonUpLeft, buttonLeft, buttonDownLeft, buttonDown,     buttonDownRight,  buttonRight,
    buttonUpRight, buttonStart, buttonB,   buttonX,        buttonVolumeUp, buttonVolumeDown,
};

std::vector<SDL_Event> gameEvents() {
    std::vector<SDL_Event> events;
    SDL_Event event;
    while (pollEvent(&event)) events.push_back(event);
    return events;
}

// The size is asserted before events[0] is touched, since indexing an empty vector is undefined.
// The assertion returns from this helper only, so the calling test carries on after a failure.
void expectButtonEvent(const std::vector<SDL_Event>& events, Uint8 type, int button) {
    ASSERT_EQ(events.size(), 1u) << "button " << button;
    EXPECT_EQ(events[0].type, type) << "button " << button;
    EXPECT_EQ(events[0].jbutton.which, 0) << "button " << button;
    EXPECT_EQ(events[0].jbutton.button, button);
}

using ConsoleButtons = testing_support::ScreenTest;

TEST_F(ConsoleButtons, JoystickZeroIsTheConsole) {
    ASSERT_GE(SDL_NumJoysticks(), 1);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    EXPECT_EQ(SDL_JoystickIndex(joystick), 0);
    // The tests below poll every number under buttonLimit, so the joystick must have at least that
    // many buttons.
    EXPECT_GE(SDL_JoystickNumButtons(joystick), buttonLimit);
}

TEST_F(ConsoleButtons, EachButtonPressesHoldsAndReleases) {
    for (Button button : consoleButtons) {
        holdConsoleButton(button);
        expectButtonEvent(gameEvents(), SDL_JOYBUTTONDOWN, button);
        updateButtons();
        for (int other = 0; other < buttonLimit; ++other)
            EXPECT_EQ(buttonHeld(other), other == button ? 1 : 0)
                << "holding " << button << ", reading " << other;

        letGoOfConsoleButton(button);
        expectButtonEvent(gameEvents(), SDL_JOYBUTTONUP, button);
        updateButtons();
        EXPECT_EQ(buttonHeld(button), 0) << "button " << button;
    }
}

TEST_F(ConsoleButtons, HeldButtonGivesOnePressWithoutRepeat) {
    holdConsoleButton(buttonX);
    for (int frame = 0; frame < 5; ++frame) updateButtons();
    expectButtonEvent(gameEvents(), SDL_JOYBUTTONDOWN, buttonX);
    EXPECT_EQ(buttonHeld(buttonX), 1);
    letGoOfConsoleButton(buttonX);
}

TEST_F(ConsoleButtons, KeysAreNotButtons) {
    testing_support::pushKey(SDL_KEYDOWN, SDLK_RETURN);
    const auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SDL_KEYDOWN) << "passed through as a key, not a console button";
    updateButtons();
    EXPECT_EQ(buttonHeld(buttonStart), 0);
}

// A quit handler, were it ever called, would end the process; here it only
// counts, and the handheld must never call it.
int quitHandlerCalls = 0;
void countQuit() { ++quitHandlerCalls; }

// The counter is zeroed before the handler goes in and checked before it comes out, so a call
// anywhere in a test's body fails in TearDown. Clearing the handler keeps it from outliving the
// test.
class HandheldQuit : public testing_support::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        quitHandlerCalls = 0;
        setQuitHandler(countQuit);
    }
    void TearDown() override {
        EXPECT_EQ(quitHandlerCalls, 0) << "a quit event ended the game";
        setQuitHandler(nullptr);
        MissionTest::TearDown();
    }
};

TEST_F(HandheldQuit, ReachesTheCallerLikeAnyEvent) {
    testing_support::pushQuit();
    const auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, SDL_QUIT);
}

TEST_F(HandheldQuit, TitleMenuDropsIt) {
    // The menu meets one quit before its first press and another between the two; Down and START
    // must still lead to menuLeave, as if neither had come.
    testing_support::pushQuit();
    testing_support::pressButton(buttonDown);
    testing_support::pushQuit();
    testing_support::pressButton(buttonStart);
    EXPECT_EQ(runTitleMenu(), menuLeave);
}

TEST_F(HandheldQuit, BriefingDropsIt) {
    testing_support::pushQuit();
    testing_support::pressButton(buttonX);
    battle.countdown = 0;
    showBriefing(1);
    EXPECT_EQ(battle.countdown, 120) << "the briefing went on to its mission";
}

TEST_F(HandheldQuit, ResultsAndGameOverDropIt) {
    start(1);
    battle.missionComplete = 1;
    testing_support::pushQuit();
    testing_support::pressButton(buttonStart);
    showResults();
    EXPECT_EQ(missionNumber(battle.stage), 2) << "the results screen went on to the next mission";
    battle.stage = Stage::gameOver;
    testing_support::pushQuit();
    testing_support::pressButton(buttonStart);
    showGameOver();
    EXPECT_EQ(missionNumber(battle.stage), 1) << "the game-over screen ended the run";
}

TEST_F(HandheldQuit, MissionSkipsOneFrameAndGoesOn) {
    start(1);
    testing_support::pushQuit();
    EXPECT_FALSE(handleMissionEvents());
    EXPECT_EQ(battle.leaveMission, 0);
    EXPECT_TRUE(handleMissionEvents());
}

// The test build takes the console's files from the environment; unset, they
// are the console's own.
TEST(ConsoleFiles, CalibrationIsTheConsolesUnlessATestNamesAnother) {
    // Cleared first, because the environment the tests run in may already have it.
    unsetenv("HTL_POINTERCAL");
    EXPECT_STREQ(touchCalibrationPath(), "/etc/pointercal");
    setenv("HTL_POINTERCAL", "/tmp/holdtheline-pointercal", 1);
    EXPECT_STREQ(touchCalibrationPath(), "/tmp/holdtheline-pointercal");
    unsetenv("HTL_POINTERCAL");
}

// An ordinary file holding one sample stands where the device would be, and its bytes must come
// back unchanged and in order.
TEST(ConsoleFiles, TouchDeviceIsReadRaw) {
    char pattern[] = "/tmp/holdtheline-touch-XXXXXX";
    const int file = mkstemp(pattern);
    ASSERT_GE(file, 0);
    const unsigned char sample[touchSampleSize] = {1, 0, 0x10, 0x01, 0x20, 0x02};
    ASSERT_EQ(write(file, sample, sizeof sample), static_cast<ssize_t>(sizeof sample));
    close(file);
    setenv("HTL_TOUCH_DEVICE", pattern, 1);
    const int device = openTouchDevice();
    // Unset before the assertion that could leave the test early, so the variable is not left
    // behind; the open descriptor no longer needs it.
    unsetenv("HTL_TOUCH_DEVICE");
    ASSERT_GE(device, 0);
    unsigned char read[touchSampleSize] = {};
    EXPECT_EQ(readTouchDevice(device, read, touchSampleSize), touchSampleSize);
    EXPECT_EQ(std::vector<unsigned char>(read, read + touchSampleSize),
              std::vector<unsigned char>(sample, sample + touchSampleSize));
    close(device);
    unlink(pattern);
}

}  // namespace
