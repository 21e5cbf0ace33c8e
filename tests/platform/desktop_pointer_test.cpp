// The mouse that stands in for the touch panel's pen on a desktop.
#include <gtest/gtest.h>

#include <cstdlib>

#include "battle/pools.h"
#include "battle/setupMission.h"
#include "graphics/images.h"
#include "input/touch.h"
#include "platform/platform.h"
#include "shell/gameState.h"
#include "support/game_fixture.h"

namespace {

class DesktopPointer : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        gameState = 1;
        setenv("HTL_POINTERCAL", workPath("pointercal").c_str(), 1);
        unsetenv("HTL_TOUCH_DEVICE");
        setupMission();
        touchHistory = {};  // as the program starts
    }
    void TearDown() override {
        unsetenv("HTL_POINTERCAL");
        GameTest::TearDown();
    }
};

// On a desktop a left click is the tap; the camera's scroll puts it on the
// battlefield point under the pointer.
TEST_F(DesktopPointer, MouseClickInAScrolledMissionLandsUnderThePointer) {
    openTouchscreen();
    gameState = 2;
    scrollX = 160;
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.state = SDL_PRESSED;
    click.button.x = 100;
    click.button.y = 50;
    SDL_PushEvent(&click);
    SDL_Event seen;
    while (pollEvent(&seen)) EXPECT_NE(seen.type, SDL_MOUSEBUTTONDOWN) << "the click is the pen's, not the game's";
    TouchState* state = readTouch();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->pressed, 1);
    applyTouch(*state);
    EXPECT_EQ(crosshair.x, 252);
    EXPECT_EQ(crosshair.y, 42);
    EXPECT_EQ(shot.x, 260);
    EXPECT_EQ(readTouch()->pressed, 0) << "one tap per click";
}

}  // namespace
