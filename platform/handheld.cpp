// The handheld itself: the console's buttons are joystick 0 and its launcher
// takes the machine back when the game ends.
#include <fcntl.h>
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

void updateButtons() { SDL_JoystickUpdate(); }

int buttonHeld(SDL_Joystick* joystick, int button) { return SDL_JoystickGetButton(joystick, button); }

void setQuitHandler(void (*handler)()) { quitHandler = handler; }

void resetButtons() {}

int openTouchDevice() { return open("/dev/touchscreen/wm97xx", O_RDONLY | O_NOCTTY); }

int readTouchDevice(int device, unsigned char* buffer, int size) {
    return static_cast<int>(read(device, buffer, static_cast<size_t>(size)));
}

bool touchDeviceGivesPixels(int) { return false; }

const char* touchCalibrationPath() { return "/etc/pointercal"; }

void reportProblem(const char*) {}

void handOverToLauncher() {
    chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}
