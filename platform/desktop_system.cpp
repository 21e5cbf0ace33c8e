// The desktop's window, its launcher that is not there, and its messages.
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

void initPlatform() {
    // The 320 x 240 screen is tiny on a desktop monitor: open the window at
    // three times the size unless the player chose a scale of their own.
    setenv("SDL12COMPAT_WINDOW_SCALING", "3", 0);
    // Gamepads in the standard layout, whatever their make.
    setenv("SDL12COMPAT_USE_GAME_CONTROLLERS", "1", 0);
}

// A desktop has no launcher to hand the machine back to: the program ends.
void handOverToLauncher() {}

void reportProblem(const char* message) { std::fprintf(stderr, "holdtheline: %s\n", message); }
