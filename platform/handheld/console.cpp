// The handheld itself: the console's buttons are joystick 0 and its launcher
// takes the machine back when the game ends.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/input.h"
#include "platform/screen.h"
#include "platform/system.h"
#include "platform/touchPanel.h"
#include "platform/waiting.h"

namespace {

// The console's own places. A test build (HTL_TEST_PATHS) lets the tests
// name other files through the environment; the game built for the console
// never reads the environment.
const char* consolePath(const char* path, [[maybe_unused]] const char* testVariable) {
#ifdef HTL_TEST_PATHS
    if (const char* named = std::getenv(testVariable)) return named;
#endif
    return path;
}

const char* touchDevicePath() { return consolePath("/dev/touchscreen/wm97xx", "HTL_TOUCH_DEVICE"); }
const char* launcherDirectory() { return consolePath("/usr/gp2x", "HTL_LAUNCHER_DIR"); }
const char* launcherProgram() { return consolePath("/usr/gp2x/gp2xmenu", "HTL_LAUNCHER"); }

}  // namespace

void initPlatform() {}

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

void setQuitHandler(void (*)()) {}

void resetButtons() {}

int openTouchDevice() { return open(touchDevicePath(), O_RDONLY | O_NOCTTY); }

int readTouchDevice(int device, unsigned char* buffer, int size) {
    return static_cast<int>(read(device, buffer, static_cast<size_t>(size)));
}

const char* touchCalibrationPath() { return consolePath("/etc/pointercal", "HTL_POINTERCAL"); }

void handOverToLauncher() {
    // As on the console, a missing directory does not stop the launch.
    const int moved = chdir(launcherDirectory());
    static_cast<void>(moved);
    execl(launcherProgram(), launcherProgram(), static_cast<char*>(nullptr));
}

// The launcher starts the game with no arguments, and there is nobody to
// read a message: the handheld plays as it always has.
int handleCommandLine(int, char**, RecordedGameRequest*) { return -1; }

// Whatever started the program takes its status.
int programEnds(int status) { return status; }

void reportProblem(const char*, ...) {}

bool fallBackToSilentAudio(const char*) { return false; }

std::string findDataFile(const char* name) { return name; }

std::string bestScorePath() { return "partida"; }

std::string oldBestScorePath() { return ""; }

void prepareWindow() {}

void windowOpened() {}

bool takePointerMove(int*, int*) { return false; }

void forgetPointerMove() {}

void setClickAreas(const ClickArea*, int) {}

void setRedrawHandler(void (*)()) {}

const char* controlsLine() { return nullptr; }

int startingVolume() { return -1; }
