// The handheld itself: the console's buttons are joystick 0 and its launcher
// takes the machine back when the game ends.
#include <fcntl.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/replay.h"

namespace {
void (*quitHandler)() = nullptr;
}

void initPlatform() {}

int pollEvent(SDL_Event* event) {
    const int got = SDL_PollEvent(event);
    if (got && event && event->type == SDL_QUIT && quitHandler) quitHandler();
    return got;
}

// The console's buttons are built in: there is no pad to plug in.
void lookForGamepad() {}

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

void handOverToLauncher() {
    chdir("/usr/gp2x");
    execl("/usr/gp2x/gp2xmenu", "/usr/gp2x/gp2xmenu", static_cast<char*>(nullptr));
}

// The launcher starts the game with no arguments, and there is nobody to
// read a message: the handheld plays as it always has.
int handleCommandLine(int, char**) { return -1; }

void reportProblem(const char*, ...) {}

bool fallBackToSilentAudio(const char*) { return false; }

std::string findDataFile(const char* name) { return name; }

std::string bestScorePath() { return "partida"; }

std::string oldBestScorePath() { return ""; }

void setWindowIcon() {}

void watchDisplayConnection() {}

// The handheld has no command line, so nothing is recorded or played back.
void watchGameState(GameSummary (*)()) {}

uint32_t chooseGameSeed(uint32_t clockSeed) { return clockSeed; }

bool playingBack() { return false; }

bool replayIsTimed() { return false; }

int finishReplay(GameEnd) { return 0; }
