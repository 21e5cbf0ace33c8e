// The touch panel read from a file of 16-byte samples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "battle/state.h"
#include "battle/setupMission.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"
#include "input/touch.h"
#include "support/events.h"
#include "support/game_fixture.h"

namespace {

struct Sample {
    uint16_t pressure, x, y;
};

class Touch : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        battle.stage = Stage::mission1;
        setenv("HTL_POINTERCAL", workPath("pointercal").c_str(), 1);
        unsetenv("HTL_TOUCH_DEVICE");
        setupMission();
        touchHistory = {};  // as the program starts
    }
    void TearDown() override {
        unsetenv("HTL_POINTERCAL");
        unsetenv("HTL_TOUCH_DEVICE");
        GameTest::TearDown();
    }

    // Samples as the panel delivers them: little-endian fields, 10 spare bytes.
    void openDevice(const std::vector<Sample>& samples) {
        std::ofstream file(workPath("device"), std::ios::binary);
        for (const Sample& s : samples) {
            const uint16_t fields[3] = {s.pressure, s.x, s.y};
            for (uint16_t f : fields) file.put(static_cast<char>(f & 0xFF)).put(static_cast<char>(f >> 8));
            for (int i = 0; i < 10; ++i) file.put(static_cast<char>(0xEE));
        }
        file.close();
        setenv("HTL_TOUCH_DEVICE", workPath("device").c_str(), 1);
        openTouchscreen();
    }
    void writePointercal(const std::string& text) { std::ofstream(workPath("pointercal")) << text; }
};

TEST_F(Touch, BuiltInCalibrationMapsThePanelCorners) {
    openDevice({});
    const struct { int rawX, rawY, x, y; } cases[] = {
        {243, 3841, 0, 0}, {3613, 111, 319, 239}, {242, 3841, -1, 0}, {100, 3841, -14, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(calibrateTouchX(c.rawX), c.x) << c.rawX;
        EXPECT_EQ(calibrateTouchY(c.rawY), c.y) << c.rawY;
    }
}

TEST_F(Touch, PositionsBeyondTheScreenAreClampedByMission) {
    const struct { int mission; Sample sample; int x, y; } cases[] = {
        {1, {1, 242, 3841}, 0, 0},   {1, {1, 100, 4000}, 0, 0},   {1, {1, 4000, 50}, 319, 239},
        {2, {1, 4000, 50}, 355, 239},  // x 355 lies on mission 2's wider battlefield
        {1, {1, 1000, 2000}, 71, 117},
    };
    for (const auto& c : cases) {
        battle.stage = missionStage(c.mission);
        openDevice({c.sample});
        TouchState* state = readTouch();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->x, c.x) << c.sample.x;
        EXPECT_EQ(state->y, c.y) << c.sample.y;
    }
}

TEST_F(Touch, ArithmeticShiftRoundsDownWhereDivisionWouldNot) {
    writePointercal("1 0 -1 0 1 -1 65536");
    openDevice({});
    EXPECT_EQ(calibrateTouchX(0), -1);
    writePointercal("1 0 -1 0 1 -1 65535");
    openDevice({});
    EXPECT_EQ(calibrateTouchX(0), 0);
}

TEST_F(Touch, CalibrationFileSuppliesWhatItCan) {
    const struct { const char* text; std::array<int32_t, 7> expected; } cases[] = {
        {"1 2 3 4 5 6 7", {1, 2, 3, 4, 5, 6, 7}},
        {"6000 0", {6000, 0, -1501397, 0, -4200, 16132680, 65536}},          // short
        {"100 abc 5", {100, 0, -1501397, 0, -4200, 16132680, 65536}},        // malformed after the first
        {"  -7\n\t8 9", {-7, 8, 9, 0, -4200, 16132680, 65536}},
        {"1 0 0 0 1 0 0", {6203, 0, -1501397, 0, -4200, 16132680, 65536}},   // divisor 0: all built in
        {"99999999999 0 0 0 1 0 1", {2147483647, 0, 0, 0, 1, 0, 1}},        // clamped, not overflowed
        {"", {6203, 0, -1501397, 0, -4200, 16132680, 65536}},
    };
    for (const auto& c : cases) {
        writePointercal(c.text);
        openDevice({});
        EXPECT_EQ(calibration, c.expected) << "\"" << c.text << "\"";
    }
}

TEST_F(Touch, MissingCalibrationFileUsesTheBuiltInValues) {
    openDevice({});
    EXPECT_EQ(calibration, builtInCalibration);
}

TEST_F(Touch, PressHoldReleaseAndPressAgain) {
    openDevice({{0, 243, 3841}, {1, 1000, 2000}, {1, 2000, 1000}, {0, 2000, 1000}, {7, 243, 3841}});
    const struct { int penDown, pressed, x, y; } expected[] = {
        {0, 0, 0, 239},    // pen up: the empty history, clamped
        {1, 1, 71, 117},   // the press: six copies of its own first sample
        {1, 0, 87, 128},   // held: one of six entries moves
        {0, 0, 87, 128},   // released: the history stays
        {1, 1, 0, 0},      // the next press starts afresh
    };
    for (const auto& e : expected) {
        TouchState* state = readTouch();
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->penDown, e.penDown);
        EXPECT_EQ(state->pressed, e.pressed);
        EXPECT_EQ(state->x, e.x);
        EXPECT_EQ(state->y, e.y);
    }
}

// A read that delivers nothing leaves the last sample's bytes: the pen stays
// as it was and no new press is made.
TEST_F(Touch, ShortReadKeepsThePreviousSample) {
    openDevice({{1, 1000, 2000}});
    EXPECT_EQ(readTouch()->pressed, 1);
    for (int i = 0; i < 3; ++i) {
        TouchState* state = readTouch();
        EXPECT_EQ(state->penDown, 1);
        EXPECT_EQ(state->pressed, 0);
        EXPECT_EQ(state->x, 71);
    }
}

TEST_F(Touch, PositionIsKeptWhileTheGameIsOver) {
    openDevice({{1, 1000, 2000}, {0, 0, 0}, {1, 3613, 111}});
    readTouch();
    battle.stage = Stage::gameOver;
    readTouch();
    TouchState* state = readTouch();
    EXPECT_EQ(state->pressed, 1);
    EXPECT_EQ(state->x, 71) << "the position stored by the earlier call";
    EXPECT_EQ(state->y, 117);
}

TEST_F(Touch, NoDeviceMeansNoState) {
    setenv("HTL_TOUCH_DEVICE", workPath("no-such-device").c_str(), 1);
    openTouchscreen();
    EXPECT_LT(touchDevice, 0);
    EXPECT_EQ(readTouch(), nullptr);
}

TEST_F(Touch, TapCentresTheCrosshairAndFiresOncePerPress) {
    // Raw points that calibrate to screen (100, 50).
    openDevice({{1, 1299, 3060}, {1, 1299, 3060}, {0, 1299, 3060}, {1, 1299, 3060}});
    int fired = 0;
    for (int pass = 0; pass < 4; ++pass) {
        TouchState* state = readTouch();
        if (state->pressed == 1) {
            applyTouch(*state);
            ++fired;
            EXPECT_EQ(battle.crosshair.x, 92);
            EXPECT_EQ(battle.crosshair.y, 42);
            EXPECT_EQ(battle.shot.x, 100);
            EXPECT_EQ(battle.shot.y, 50);
            EXPECT_EQ(battle.shot.active, 1) << "armed after the fire";
        }
    }
    EXPECT_EQ(fired, 2);
}

// The panel's x limit is the battlefield's width, not the screen's: on a
// screen scrolled as far right as the camera goes, a tap near the right edge
// must still land on the battlefield, where the keys could take the crosshair.
class TouchAtLargestScroll : public Touch, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Touch::SetUp();
        battle.stage = missionStage(GetParam());
        setupMission();
        battlefieldWidth = groundLayer[GetParam() - 1].pixelWidth;
        battle.scrollX = battlefieldWidth - screenWidth;
    }
    // The crosshair and the shot after a tap at the raw panel point.
    void tap(uint16_t rawX, uint16_t rawY) {
        openDevice({{1, rawX, rawY}});
        TouchState* state = readTouch();
        ASSERT_NE(state, nullptr);
        ASSERT_EQ(state->pressed, 1);
        applyTouch(*state);
    }
    int battlefieldWidth = 0;
};

TEST_P(TouchAtLargestScroll, TapAtTheFarRightLandsOnTheBattlefieldsEdge) {
    tap(4000, 3060);  // beyond the panel's right edge
    EXPECT_EQ(battle.shot.x, battlefieldWidth - 1);
    EXPECT_EQ(battle.crosshair.x, battlefieldWidth - 1 - battle.crosshair.width / 2);
    EXPECT_EQ(battle.shot.y, 50);
    EXPECT_LT(battle.crosshair.x - battle.scrollX + battle.crosshair.width / 2, screenWidth)
        << "the crosshair's centre is on screen";
}

TEST_P(TouchAtLargestScroll, TapInsideTheScreenLandsUnderThePoint) {
    tap(1299, 3060);  // screen (100, 50)
    EXPECT_EQ(battle.shot.x, battle.scrollX + 100);
    EXPECT_EQ(battle.crosshair.x, battle.scrollX + 92);
    EXPECT_EQ(battle.crosshair.y, 42);
}

TEST_P(TouchAtLargestScroll, TapBeyondTheLeftEdgeLandsOnTheBattlefieldsStart) {
    battle.scrollX = 0;
    tap(100, 3060);
    EXPECT_EQ(battle.shot.x, 0);
    EXPECT_EQ(battle.crosshair.x, -battle.crosshair.width / 2);
}

INSTANTIATE_TEST_SUITE_P(EachMission, TouchAtLargestScroll, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Mission" + std::to_string(info.param);
                         });

}  // namespace
