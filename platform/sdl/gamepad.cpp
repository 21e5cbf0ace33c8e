// The desktop's gamepad: its buttons, d-pad and left stick turned into the
// console's buttons.
#include <array>

#include "platform/sdl/consoleButtons.h"
#include "platform/sdl/gamepad.h"
#include "platform/sdl/keymap.h"

PadButtonTable padButtons = defaultPadButtons;

namespace {

// The pad's controls that are down, by SDL's control number.
constexpr int padControlLimit = 32;
std::array<bool, padControlLimit> padDown{};

// Where the left stick points on each axis: -1, 0 or 1.
std::array<int, 2> stickDirection{};

// The console's stick has eight directions, each a button of its own, and
// gives one at a time: the pad's d-pad and stick together point one way, so
// a diagonal is the console's diagonal button and stops at a bound as it does.
constexpr int noDirection = -1;
constexpr std::array<std::array<int, 3>, 3> directionButtons{{
    {buttonUpLeft, buttonUp, buttonUpRight},
    {buttonLeft, noDirection, buttonRight},
    {buttonDownLeft, buttonDown, buttonDownRight},
}};
int heldDirection = noDirection;

// The four straight directions, which pad controls take part in pointing.
struct Straight {
    Button button;
    int across, down;
};
constexpr std::array<Straight, 4> straights{{
    {buttonUp, 0, -1},
    {buttonDown, 0, 1},
    {buttonLeft, -1, 0},
    {buttonRight, 1, 0},
}};

const Straight* straightOf(Button button) {
    for (const Straight& straight : straights)
        if (straight.button == button) return &straight;
    return nullptr;
}

int sign(int value) { return (value > 0) - (value < 0); }

// The d-pad leads; the stick points on an axis the d-pad leaves alone.
int pointedDirection() {
    int across = 0, down = 0;
    for (const auto& [control, button] : padButtons) {
        const Straight* straight = straightOf(button);
        if (straight && control >= 0 && control < padControlLimit && padDown[control]) {
            across += straight->across;
            down += straight->down;
        }
    }
    if (across == 0) across = stickDirection[0];
    if (down == 0) down = stickDirection[1];
    return directionButtons[sign(down) + 1][sign(across) + 1];
}

// Lets go of the direction held so far and holds the one pointed now.
void steer() {
    const int wanted = pointedDirection();
    if (wanted == heldDirection) return;
    if (heldDirection != noDirection) releaseConsoleButton(static_cast<Button>(heldDirection));
    if (wanted != noDirection) pressConsoleButton(static_cast<Button>(wanted));
    heldDirection = wanted;
}

int stickDirectionOf(Sint16 value) {
    return value <= -stickThreshold ? -1 : value >= stickThreshold ? 1 : 0;
}

}  // namespace

// Key repeats of a pad do not exist, but a control reported twice in the
// same state is still one press.
bool translatePadButton(const SDL_JoyButtonEvent& pad) {
    const bool down = pad.type == SDL_JOYBUTTONDOWN;
    if (pad.button >= padControlLimit || padDown[pad.button] == down) return true;
    padDown[pad.button] = down;
    const Button* button = buttonFor(padButtons, static_cast<int>(pad.button));
    if (!button) return true;
    if (straightOf(*button)) {
        steer();
        return true;
    }
    down ? pressConsoleButton(*button) : releaseConsoleButton(*button);
    return true;
}

bool translatePadAxis(const SDL_JoyAxisEvent& axis) {
    if (axis.axis != stickXAxis && axis.axis != stickYAxis) return true;
    stickDirection[axis.axis == stickXAxis ? 0 : 1] = stickDirectionOf(axis.value);
    steer();
    return true;
}

void forgetGamepad() {
    padDown.fill(false);
    stickDirection.fill(0);
    heldDirection = noDirection;
    forgetPadList();
}

// A pad pulled out lets go of its controls through its last events; should
// any have been missed, what the old pad held is let go of here.
void letGoOfPad() {
    for (int control = 0; control < padControlLimit; ++control) {
        if (!padDown[control]) continue;
        padDown[control] = false;
        const Button* button = buttonFor(padButtons, control);
        if (button && !straightOf(*button)) releaseConsoleButton(*button);
    }
    stickDirection.fill(0);
    steer();
}
