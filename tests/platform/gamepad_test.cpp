// A gamepad seen by the game as the console's buttons: a virtual pad through
// the real SDL2 and sdl12-compat, pressed and moved as a player would.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/buttons.h"
#include "platform/desktop/settings.h"
#include "platform/input.h"
#include "platform/sdl/keymap.h"
#include "platform/system.h"
#include "support/events.h"
#include "support/held_buttons.h"
#include "support/moment_script.h"
#include "support/pad_fixture.h"
#include "support/screen_fixture.h"
#include "support/virtual_pad.h"

namespace {

using namespace testing_support;

struct AxisMove {
    PadAxis axis;
    Sint16 value;
};

// Pad controls held and axes moved together, one after the other, and the
// one console button they stand for (noButton: none). A silent case gives
// the game no event at all on the way.
struct ControlCase {
    const char* name;
    std::vector<PadControl> controls;
    std::vector<AxisMove> axes;
    int button;
    bool silent = true;
};

void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

const std::vector<ControlCase> controlCases = {
    {"SouthFaceButtonIsX", {padA}, {}, buttonX},
    {"EastFaceButtonIsB", {padB}, {}, buttonB},
    {"StartIsStart", {padStart}, {}, buttonStart},
    {"RightShoulderIsVolumeUp", {padRightShoulder}, {}, buttonVolumeUp},
    {"LeftShoulderIsVolumeDown", {padLeftShoulder}, {}, buttonVolumeDown},
    {"DpadUp", {padUp}, {}, buttonUp},
    {"DpadDown", {padDown}, {}, buttonDown},
    {"DpadLeft", {padLeft}, {}, buttonLeft},
    {"DpadRight", {padRight}, {}, buttonRight},
    {"DpadUpLeft", {padUp, padLeft}, {}, buttonUpLeft},
    {"DpadUpRight", {padUp, padRight}, {}, buttonUpRight},
    {"DpadDownLeft", {padDown, padLeft}, {}, buttonDownLeft},
    {"DpadDownRight", {padDown, padRight}, {}, buttonDownRight},
    {"DpadLeftAndRightCancel", {padLeft, padRight}, {}, noButton, false},
    {"StickRightAtTheDeadZone", {}, {{padLeftX, 16000}}, buttonRight},
    {"StickRightShortOfTheDeadZone", {}, {{padLeftX, 15999}}, noButton},
    {"StickLeftAtTheDeadZone", {}, {{padLeftX, -16000}}, buttonLeft},
    {"StickLeftShortOfTheDeadZone", {}, {{padLeftX, -15999}}, noButton},
    {"StickUpAtTheDeadZone", {}, {{padLeftY, -16000}}, buttonUp},
    {"StickUpShortOfTheDeadZone", {}, {{padLeftY, -15999}}, noButton},
    {"StickDownAtTheDeadZone", {}, {{padLeftY, 16000}}, buttonDown},
    {"StickDownShortOfTheDeadZone", {}, {{padLeftY, 15999}}, noButton},
    {"StickFullLeft", {}, {{padLeftX, -32768}}, buttonLeft},
    {"StickFullDown", {}, {{padLeftY, 32767}}, buttonDown},
    {"StickUpLeft", {}, {{padLeftX, -23170}, {padLeftY, -23170}}, buttonUpLeft},
    {"StickUpRight", {}, {{padLeftX, 23170}, {padLeftY, -23170}}, buttonUpRight},
    {"StickDownLeft", {}, {{padLeftX, -23170}, {padLeftY, 23170}}, buttonDownLeft},
    {"StickDownRight", {}, {{padLeftX, 23170}, {padLeftY, 23170}}, buttonDownRight},
    {"StickMostlyRightIsRight", {}, {{padLeftX, 32767}, {padLeftY, 15000}}, buttonRight},
    {"DpadAndStickPointTogether", {padUp}, {{padLeftX, -20000}}, buttonUpLeft},
    {"DpadLeadsOverTheStick", {padRight}, {{padLeftX, -20000}}, buttonRight},
    {"WestFaceButtonIsNothing", {padX}, {}, noButton},
    {"NorthFaceButtonIsNothing", {padY}, {}, noButton},
    {"BackPauses", {padBack}, {}, buttonPause},
    {"StickClicksAreNothing", {padLeftStickClick, padRightStickClick}, {}, noButton},
    {"RightStickIsNothing", {}, {{padRightX, 32767}, {padRightY, -32768}}, noButton},
    {"TriggersAreNothing", {}, {{padLeftTrigger, 32767}, {padRightTrigger, 32767}}, noButton},
};

const PadModel padModels[] = {xbox360Pad, standardPad};

class PadMapping : public WithGamepad<ScreenTest>,
                   public ::testing::WithParamInterface<std::tuple<PadModel, ControlCase>> {
protected:
    PadModel padModel() const override { return std::get<0>(GetParam()); }
};

TEST_P(PadMapping, ControlsPressAndReleaseTheirConsoleButton) {
    const ControlCase& c = std::get<1>(GetParam());
    HeldButtons held{};
    for (PadControl control : c.controls) pressPad(control);
    for (const AxisMove& move : c.axes) movePadAxis(move.axis, move.value);
    const auto pressed = gameEvents();
    replay(pressed, held);
    expectOnlyHeld(held, c.button);
    if (c.button == noButton && c.silent) EXPECT_TRUE(pressed.empty()) << "nothing for the game";

    for (PadControl control : c.controls) releasePad(control);
    for (const AxisMove& move : c.axes) movePadAxis(move.axis, 0);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
}

std::string caseName(const ::testing::TestParamInfo<std::tuple<PadModel, ControlCase>>& info) {
    std::string model;
    for (const char* letter = std::get<0>(info.param).name; *letter; ++letter)
        if (std::isalnum(static_cast<unsigned char>(*letter))) model += *letter;
    return model + "_" + std::get<1>(info.param).name;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, PadMapping,
                         ::testing::Combine(::testing::ValuesIn(padModels), ::testing::ValuesIn(controlCases)),
                         caseName);

class Gamepad : public WithGamepad<ScreenTest> {};

TEST_F(Gamepad, KeyAndPadControlOnOneButtonMakeOnePress) {
    pressPad(padA);
    pushKey(SDL_KEYDOWN, SDLK_SPACE);
    releasePad(padA);
    HeldButtons held{};
    auto events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    replay(events, held);
    expectOnlyHeld(held, buttonX);
    pushKey(SDL_KEYUP, SDLK_SPACE);
    events = gameEvents();
    ASSERT_EQ(events.size(), 1u);
    replay(events, held);
    expectOnlyHeld(held, noButton);
}

// From full left to full right in one reading: the game sees left let go
// before right goes down.
TEST_F(Gamepad, StickSwungAcrossReleasesOneSideBeforePressingTheOther) {
    movePadAxis(padLeftX, -30000);
    gameEvents();
    movePadAxis(padLeftX, 30000);
    const auto events = gameEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, SDL_JOYBUTTONUP);
    EXPECT_EQ(events[0].jbutton.button, buttonLeft);
    EXPECT_EQ(events[1].type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(events[1].jbutton.button, buttonRight);
}

// Rolling the thumb round the d-pad from up to right: one direction at a
// time, each let go before the next, so the crosshair never sees two.
TEST_F(Gamepad, DpadRolledRoundHoldsOneDirectionAtATime) {
    HeldButtons held{};
    pressPad(padUp);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonUp);
    pressPad(padRight);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonUpRight);
    releasePad(padUp);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonRight);
    releasePad(padRight);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
}

// The player's settings file names the pad's controls: read as the game
// reads it at start, the west button fires and the south one no longer does.
TEST_F(Gamepad, TheSettingsFileRemapsThePad) {
    struct Restore {
        ~Restore() {
            padButtons = defaultPadButtons;
            useDefaultKeys();
        }
    } restore;
    char pattern[] = "/tmp/holdtheline-pad-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/settings.ini";
    std::ofstream(file) << "[pad]\nfire = " << padX << "\n";
    Settings read;
    ASSERT_TRUE(readSettings(file, read, keyButtons, padButtons));
    std::filesystem::remove_all(pattern);
    HeldButtons held{};
    pressPad(padA);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
    releasePad(padA);
    pressPad(padX);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonX);
}

// A settings reader may put other control numbers in the table before play:
// the west button fires instead of the south one, and the north button
// points up, with the d-pad's right, as the console's up-right.
TEST_F(Gamepad, PadButtonTableCanBeOverridden) {
    struct Restore {
        ~Restore() { padButtons = defaultPadButtons; }
    } restore;
    for (auto& [control, button] : padButtons) {
        if (button == buttonX) control = padX;
        if (button == buttonUp) control = padY;
    }
    HeldButtons held{};
    pressPad(padA);
    pressPad(padUp);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
    pressPad(padX);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonX);
    releasePad(padX);
    pressPad(padY);
    pressPad(padRight);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonUpRight);
}

// Pulled out with buttons held and the stick pushed: everything it held is
// let go, and the keyboard goes on working.
TEST_F(Gamepad, UnpluggedPadLetsGoOfEverythingAndTheKeyboardPlaysOn) {
    HeldButtons held{};
    pressPad(padA);
    pressPad(padRightShoulder);
    moveLeftStick(30000, -30000);
    replay(gameEvents(), held);
    EXPECT_TRUE(held[buttonX] && held[buttonVolumeUp] && held[buttonUpRight]);

    unplugPad();
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);

    pushKey(SDL_KEYDOWN, SDLK_RIGHT);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonRight);
    pushKey(SDL_KEYUP, SDLK_RIGHT);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);
}

// No pad at start-up: one plugged in later is taken up while a screen waits.
class LatePad : public ScreenTest {
protected:
    void SetUp() override {
        initPlatform();
        allowPadEventsHeadless();
        ScreenTest::SetUp();
    }
    void TearDown() override {
        stopMomentScript();
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        putAwayPad();
        resetButtons();
        ScreenTest::TearDown();
    }
};

TEST_F(LatePad, PadPluggedInAfterStartUpIsTakenUp) {
    ASSERT_EQ(SDL_NumJoysticks(), 0);
    ASSERT_TRUE(plugInPad(xbox360Pad));
    pressPad(padA);
    SDL_Event event;
    EXPECT_EQ(pollEvent(&event), 0) << "SDL 1.2 has not seen the pad yet";
    releasePad(padA);

    lookForGamepad();
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    EXPECT_NE(joystick, nullptr) << "joystick 0 is the new pad";
    HeldButtons held{};
    pressPad(padStart);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonStart);
    releasePad(padStart);
    moveLeftStick(0, 30000);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonDown);
}

bool padTakenUp() { return joystick != nullptr && SDL_NumJoysticks() == 1; }

constexpr MomentStep plugInWhileWaiting[] = {
    {GameMoment::waiting, nullptr, [] { plugInPad(standardPad); }},
    {GameMoment::waiting, padTakenUp, [] { pressPad(padStart); }},
};

// A screen waiting for its button takes up a pad plugged in meanwhile, in
// the wait it came in: its START is the event the wait hands back.
TEST_F(LatePad, WaitingScreenTakesUpAPadPluggedInMeanwhile) {
    playAtMoments(plugInWhileWaiting);
    SDL_Event event;
    waitEvent(&event);
    EXPECT_EQ(stepsDone(), 2);
    EXPECT_EQ(momentsBefore(1), 0) << "taken up in the wait it was plugged in";
    EXPECT_EQ(event.type, SDL_JOYBUTTONDOWN);
    EXPECT_EQ(event.jbutton.button, buttonStart);
    HeldButtons held{};
    held[buttonStart] = true;
    releasePad(padStart);
    pressPad(padA);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonX);
}

// Pulled out and plugged back in: the first look lets go of the pad that
// went, the next takes up the one that came; the same if it came back before
// the game looked.
TEST_F(LatePad, PadPluggedBackInIsTakenUpAgain) {
    ASSERT_TRUE(plugInPad(xbox360Pad));
    lookForGamepad();
    ASSERT_NE(joystick, nullptr);
    HeldButtons held{};
    pressPad(padA);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonX);

    unplugPad();
    lookForGamepad();
    EXPECT_EQ(SDL_NumJoysticks(), 0);
    EXPECT_EQ(joystick, nullptr);
    replay(gameEvents(), held);
    expectOnlyHeld(held, noButton);

    ASSERT_TRUE(plugInPad(xbox360Pad));
    lookForGamepad();
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    EXPECT_NE(joystick, nullptr);
    pressPad(padStart);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonStart);
    releasePad(padStart);

    unplugPad();
    ASSERT_TRUE(plugInPad(standardPad));
    lookForGamepad();
    EXPECT_EQ(SDL_NumJoysticks(), 1);
    moveLeftStick(0, 30000);
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonDown);
}

// Without a pad, looking for one leaves the game as it was.
TEST_F(LatePad, LookingForAPadThatIsNotThereChangesNothing) {
    pushKey(SDL_KEYDOWN, SDLK_LEFT);
    lookForGamepad();
    EXPECT_EQ(SDL_NumJoysticks(), 0);
    EXPECT_EQ(joystick, nullptr);
    HeldButtons held{};
    replay(gameEvents(), held);
    expectOnlyHeld(held, buttonLeft);
}

}  // namespace
