// The browser's gamepad layout played on the desktop: the browser's SDL hands
// on the Gamepad API's standard button numbers as joystick 0's, so they are
// put in SDL's queue here as it would queue them, with a pad plugged in and
// the browser's table in force.
#include <gtest/gtest.h>

#include <vector>

#include "platform/buttons.h"
#include "platform/sdl/keymap.h"
#include "platform/web/padLayout.h"
#include "support/events.h"
#include "support/held_buttons.h"
#include "support/pad_fixture.h"
#include "support/screen_fixture.h"

namespace {

using namespace testing_support;

// The Gamepad API's standard layout.
enum BrowserControl : int {
    south = 0,
    east = 1,
    west = 2,
    north = 3,
    leftShoulder = 4,
    rightShoulder = 5,
    leftTrigger = 6,
    rightTrigger = 7,
    back = 8,
    start = 9,
    leftStickClick = 10,
    rightStickClick = 11,
    dpadUp = 12,
    dpadDown = 13,
    dpadLeft = 14,
    dpadRight = 15,
};

struct AxisMove {
    int axis;
    Sint16 value;
};

// Controls held and axes moved together, one after the other, and the
// console buttons the game must then believe held.
struct BrowserCase {
    const char* name;
    std::vector<BrowserControl> controls;
    std::vector<AxisMove> axes;
    std::vector<int> held;
};

void PrintTo(const BrowserCase& c, std::ostream* out) { *out << c.name; }

// The stick a little off its centre, short of the dead zone: a pad at rest
// reports such moves, and each one makes the game work out the direction
// pointed afresh.
constexpr AxisMove stickAtRest{0, 4000};

const std::vector<BrowserCase> browserCases = {
    {"SouthFaceButtonFires", {south}, {}, {buttonX}},
    {"SouthFaceButtonWithTheStickAtRestPointsNowhere", {south}, {stickAtRest}, {buttonX}},
    {"SouthFaceButtonAndDpadRightIsRight", {south, dpadRight}, {}, {buttonX, buttonRight}},
    {"SouthFaceButtonAndDpadDownIsDown", {south, dpadDown}, {}, {buttonX, buttonDown}},
    {"SouthFaceButtonAndStickUpIsUp", {south}, {{1, -30000}}, {buttonX, buttonUp}},
    {"EastFaceButtonIsB", {east}, {}, {buttonB}},
    {"BackPauses", {back}, {}, {buttonPause}},
    {"StartIsStart", {start}, {}, {buttonStart}},
    {"LeftShoulderIsVolumeDown", {leftShoulder}, {}, {buttonVolumeDown}},
    {"RightShoulderIsVolumeUp", {rightShoulder}, {}, {buttonVolumeUp}},
    {"DpadUp", {dpadUp}, {}, {buttonUp}},
    {"DpadLeft", {dpadLeft}, {}, {buttonLeft}},
    {"DpadDownRight", {dpadDown, dpadRight}, {}, {buttonDownRight}},
    {"StickLeftAndDpadUpIsUpLeft", {dpadUp}, {{0, -30000}}, {buttonUpLeft}},
    {"OtherControlsAreNothing",
     {west, north, leftTrigger, rightTrigger, leftStickClick, rightStickClick},
     {stickAtRest},
     {}},
};

class BrowserPad : public WithGamepad<ScreenTest>, public ::testing::WithParamInterface<BrowserCase> {
protected:
    void SetUp() override {
        WithGamepad<ScreenTest>::SetUp();
        padButtons = browserPadButtons;
    }
    void TearDown() override {
        padButtons = defaultPadButtons;
        WithGamepad<ScreenTest>::TearDown();
    }
};

TEST_P(BrowserPad, ControlsHoldTheirConsoleButtonsAndNoMore) {
    const BrowserCase& c = GetParam();
    HeldButtons held{};
    for (BrowserControl control : c.controls) pushButton(SDL_JOYBUTTONDOWN, control);
    for (const AxisMove& move : c.axes) pushAxis(move.axis, move.value);
    replay(gameEvents(), held);
    expectHeldExactly(held, c.held);

    for (BrowserControl control : c.controls) pushButton(SDL_JOYBUTTONUP, control);
    for (const AxisMove& move : c.axes) pushAxis(move.axis, 0);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
}

INSTANTIATE_TEST_SUITE_P(BrowserLayout, BrowserPad, ::testing::ValuesIn(browserCases),
                         [](const ::testing::TestParamInfo<BrowserCase>& info) { return info.param.name; });

}  // namespace
