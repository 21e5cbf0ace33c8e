// The handheld itself: the console's buttons are joystick 0 and its launcher
// takes the machine back when the game ends.
#include <unistd.h>

#include "platform/platform.h"

namespace {
void (*quitHandler)() = nullptr;
}

void initPlatform() {}

int pollEvent(SDL_Event* event) {
    const int got = SDL_PollEvent(event);
    if (got && event && event->type == SDL_QUIT && quitHandler) quitHandler();
    return got;
}

int waitEvent(SDL_Event* event) {
    // SDL's own wait would hand back raw events; polling through the
    // translation with a short sleep keeps one path for every event.
    while (!pollEvent(event)) SDL_Delay(2);
    return 1;
}

void updateButtons() { SDL_JoystickUpdate(); }

int buttonHeld(SDL_Joystick* joystick, int button) { return SDL_JoystickGetButton(joystick, button); }

void setQuitHandler(void (*handler)()) { quitHandler = handler; }

void resetButtons() {}

void handOverToLauncher() {
    chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}
