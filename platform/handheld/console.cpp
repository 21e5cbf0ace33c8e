// The handheld's buttons: the console's are joystick 0 and pass straight
// through; it has no mouse and no pad to plug in.
#include "platform/input.h"
#include "platform/waiting.h"

// There is no window to close: a quit event reaches the screens like any
// other event, and each of them drops it. The game ends only through the
// menu's lower entry.
int pollEvent(SDL_Event* event) {
    if (SDL_PollEvent(event)) return 1;
    reachMoment(GameMoment::pass);
    return 0;
}

int waitEvent(SDL_Event* event) { return pollUntilEvent(SDL_PollEvent, event); }

// Nothing stands between the console and the game to count passes.
uint32_t quietPassesAhead(uint32_t most) { return most; }

uint32_t skipQuietPasses(uint32_t count) { return count; }

// The console's buttons are built in: there is no pad to plug in.
void lookForGamepad() {}

void updateButtons() {
    reachMoment(GameMoment::frame);
    SDL_JoystickUpdate();
}

int buttonHeld(int button) { return SDL_JoystickGetButton(joystick, button); }

void resetButtons() {}

bool takePointerMove(int*, int*) { return false; }

void forgetPointerMove() {}

void setClickAreas(const ClickArea*, int) {}

const char* controlsLine() { return nullptr; }
