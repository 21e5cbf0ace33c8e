// The console's buttons held and let go as the build under test receives
// them: through the keys mapped to them on a desktop, and as the buttons of
// joystick 0 on the handheld.
#pragma once

#include "platform/buttons.h"

namespace testing_support {

// Once per test program, before SDL starts: on the handheld, puts joystick 0
// in place (a virtual joystick of SDL's) so that every SDL_Init finds it.
void prepareConsole();

// The button goes down and stays down until it is let go. The events this
// makes wait in SDL's queue for the code under test.
void holdConsoleButton(Button button);
void letGoOfConsoleButton(Button button);

// From any thread, the way the console's driver works: the new state is
// reported by the next update the game makes (SDL's event pump or
// updateButtons), not at once.
void setConsoleButton(Button button, bool down);

inline void tapConsoleButton(Button button) {
    holdConsoleButton(button);
    letGoOfConsoleButton(button);
}

}  // namespace testing_support
