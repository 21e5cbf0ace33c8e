// A gamepad for tests: a virtual controller attached to the SDL2 library that
// sdl12-compat runs on, so that its presses reach the game by the same road
// as a real pad's, headless. One pad at a time.
#pragma once

#include <SDL.h>

#include <array>
#include <ostream>

namespace testing_support {

// A pad's controls in the standard game-controller layout, numbered as SDL2
// numbers them (and sdl12-compat hands them on).
enum PadControl : int {
    padA = 0,  // south face button
    padB,      // east
    padX,      // west
    padY,      // north
    padBack,
    padGuide,
    padStart,
    padLeftStickClick,
    padRightStickClick,
    padLeftShoulder,
    padRightShoulder,
    padUp,
    padDown,
    padLeft,
    padRight,
    padControlCount,
};

enum PadAxis : int {
    padLeftX = 0,
    padLeftY,
    padRightX,
    padRightY,
    padLeftTrigger,
    padRightTrigger,
    padAxisCount,
};

// A make of pad: what it reports, and where its driver puts each control.
// SDL2 chooses the controller mapping by these, as for a real pad: a known
// layout from its own table, or one made from the standard layout.
constexpr int onTheHat = -1;
struct PadModel {
    const char* name;
    Uint16 vendor, product;
    int buttons, axes, hats;
    bool standardLayout;  // SDL2 makes the mapping from the control numbers
    std::array<int, padControlCount> button;  // raw button of each control, or onTheHat
    std::array<int, padAxisCount> axis;       // raw axis of each
    Sint16 triggerRest;                       // a released trigger's raw value
};
void PrintTo(const PadModel& model, std::ostream* out);

// A pad in SDL's standard layout, as SDL2 presents any pad it knows.
constexpr PadModel standardPad{
    "Virtual Gamepad", 0, 0, padControlCount, padAxisCount, 0, true,
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, {0, 1, 2, 3, 4, 5}, 0};
// An Xbox 360 pad as Linux's xpad driver numbers it, d-pad on a hat; SDL2
// knows it by its name and applies its XInput mapping.
constexpr PadModel xbox360Pad{
    "Xbox 360 Controller", 0x045e, 0x028e, 11, 6, 1, false,
    {0, 1, 2, 3, 6, 8, 7, 9, 10, 4, 5, onTheHat, onTheHat, onTheHat, onTheHat}, {0, 1, 3, 4, 2, 5}, -32768};

// Before SDL starts: lets pad events through although the headless window
// never has the focus. plugInPad does it too, for a pad there at start-up.
void allowPadEventsHeadless();

// Plugs the pad in. Before the game's SDL_Init it is there at start-up, as
// joystick 0; after, it is a pad plugged in late. False, with a test
// failure, when SDL2 cannot be reached or refuses.
bool plugInPad(const PadModel& model);
// Pulls the pad out; SDL lets go of whatever it held.
void unplugPad();
// Unplugs the pad if it is in and ends SDL2's joystick use that plugInPad
// began, so that no pad outlives its test.
void putAwayPad();

void setPadControl(PadControl control, bool down);
inline void pressPad(PadControl control) { setPadControl(control, true); }
inline void releasePad(PadControl control) { setPadControl(control, false); }
void movePadAxis(PadAxis axis, Sint16 value);
// Both stick axes at once, as a thumb moves them.
void moveLeftStick(Sint16 across, Sint16 down);

}  // namespace testing_support
