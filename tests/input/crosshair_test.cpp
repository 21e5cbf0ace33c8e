// The crosshair steered by the console's held buttons, read by polling.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "battle/state.h"
#include "battle/setupMission.h"
#include "battle/crosshair.h"
#include "input/controls.h"
#include "platform/input.h"
#include "support/console.h"
#include "support/screen_fixture.h"

namespace {

class Crosshair : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        setupMission();  // the crosshair at (270, 135), bounds of mission 1
    }
    void TearDown() override {
        resetButtons();
        ScreenTest::TearDown();
    }

    // Holds the buttons down, with the game's event handling draining the
    // events that makes.
    void hold(std::initializer_list<Button> buttons) {
        for (Button button : buttons) testing_support::holdConsoleButton(button);
        drain();
    }
    void letGo(std::initializer_list<Button> buttons) {
        for (Button button : buttons) testing_support::letGoOfConsoleButton(button);
        drain();
    }
    void drain() {
        SDL_Event event;
        while (pollEvent(&event)) {
        }
    }
    // x after each of `frames` updates.
    std::vector<int> track(int frames, int32_t Actor::*axis) {
        std::vector<int> seen;
        for (int i = 0; i < frames; ++i) {
            updateCrosshair(platformControls);
            seen.push_back(battle.crosshair.*axis);
        }
        return seen;
    }
};

TEST_F(Crosshair, StopsOneStepBeyondEachBound) {
    const struct { Button button; int32_t Actor::*axis; int maxX; int stop; } cases[] = {
        {buttonLeft, &Actor::x, 304, -5}, {buttonRight, &Actor::x, 304, 305}, {buttonUp, &Actor::y, 304, 15},
        {buttonDown, &Actor::y, 304, 225}, {buttonRight, &Actor::x, 1024, 1025},  // mission 4's bound
    };
    for (const auto& c : cases) {
        setupMission();
        battle.crosshair.maxX = c.maxX;
        hold({c.button});
        const std::vector<int> seen = track(400, c.axis);
        letGo({c.button});
        EXPECT_EQ(seen.back(), c.stop) << "button " << c.button;
        EXPECT_EQ(seen[seen.size() - 2], c.stop) << "and stays there";
    }
}

TEST_F(Crosshair, LeftRunsInStepsOfFive) {
    hold({buttonLeft});
    // Entry i is 270 - 5 * (i + 1) until the bound refuses the step: entry 53 is 0, entry 54 is
    // -5, and entry 55 repeats it.
    const std::vector<int> seen = track(56, &Actor::x);
    EXPECT_EQ(seen[0], 265);
    EXPECT_EQ(seen[1], 260);
    EXPECT_EQ(seen[52], 5);
    EXPECT_EQ(seen[53], 0);
    EXPECT_EQ(seen[54], -5);
    EXPECT_EQ(seen[55], -5);
}

TEST_F(Crosshair, DiagonalNeedsBothTestsToHold) {
    battle.crosshair.y = 15;  // beyond minY, as a touch may leave it
    hold({buttonUpRight});  // up-right
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 270);
    EXPECT_EQ(battle.crosshair.y, 15);
    hold({buttonRight});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 275) << "right alone still moves";
    EXPECT_EQ(battle.crosshair.y, 15);
    letGo({buttonUpRight, buttonRight});
    hold({buttonDown});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.y, 20) << "from beyond a bound only back toward the inside";
}

TEST_F(Crosshair, ButtonsHeldTogetherAddUp) {
    hold({buttonDownRight, buttonRight});  // down-right and right
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 280);
    EXPECT_EQ(battle.crosshair.y, 140);
    hold({buttonLeft});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 285) << "left and right cancel, down-right remains";
    EXPECT_EQ(battle.crosshair.y, 145);
}

TEST_F(Crosshair, EachDiagonalMovesBothAxes) {
    const struct { Button button; int dx, dy; } cases[] = {
        {buttonDownRight, 5, 5}, {buttonDownLeft, -5, 5}, {buttonUpRight, 5, -5}, {buttonUpLeft, -5, -5},
    };
    for (const auto& c : cases) {
        setupMission();
        hold({c.button});
        updateCrosshair(platformControls);
        letGo({c.button});
        EXPECT_EQ(battle.crosshair.x, 270 + c.dx) << "button " << c.button;
        EXPECT_EQ(battle.crosshair.y, 135 + c.dy) << "button " << c.button;
    }
}

TEST_F(Crosshair, ShotHoldsThePositionFromBeforeTheMove) {
    hold({buttonRight});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.shot.x, 270);
    EXPECT_EQ(battle.crosshair.x, 275);
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.shot.x, 275);
    EXPECT_EQ(battle.shot.y, 135);
}

TEST_F(Crosshair, InactiveCrosshairReadsNoButton) {
    battle.crosshair.active = 0;
    hold({buttonRight});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 270);
}

TEST_F(Crosshair, OnlyActionOneMoves) {
    battle.crosshair.action = 0;
    hold({buttonRight});
    updateCrosshair(platformControls);
    EXPECT_EQ(battle.crosshair.x, 270);
    EXPECT_EQ(battle.shot.x, 270);
}

// The program-wide delay makes the frame advance on every third call; the
// crosshair's one-frame list keeps it at frame 0.
TEST_F(Crosshair, AnimationAdvancesEveryThirdCall) {
    battle.crosshairDelay = 0;
    battle.crosshair.animation[6] = 4;  // give action 1 a second frame to see the advance
    battle.crosshair.animation[7] = -1;
    std::vector<int> frames;
    for (int i = 0; i < 7; ++i) {
        animateCrosshair(battle.crosshair);
        frames.push_back(battle.crosshair.frame);
    }
    EXPECT_EQ(frames, (std::vector<int>{4, 4, 4, 0, 0, 0, 4}));
    EXPECT_EQ(battle.crosshairDelay, 2);
}

}  // namespace
