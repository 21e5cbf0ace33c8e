// The handheld's program: started by the console's launcher, which takes the
// machine back when the game ends.
#include <unistd.h>

#include "platform/handheld/places.h"
#include "platform/system.h"

void initPlatform() {}

// The launcher starts the game with no arguments, and there is nobody to
// read a message: the handheld plays as it always has.
int handleCommandLine(int, char**, RecordedGameRequest*) { return -1; }

int startingVolume() { return -1; }

void reportProblem(const char*, ...) {}

bool fallBackToSilentAudio(const char*) { return false; }

void setQuitHandler(void (*)()) {}

void handOverToLauncher() {
    // As on the console, a missing directory does not stop the launch.
    const int moved = chdir(consolePlace("/usr/gp2x", "HTL_LAUNCHER_DIR"));
    static_cast<void>(moved);
    const char* program = consolePlace("/usr/gp2x/gp2xmenu", "HTL_LAUNCHER");
    execl(program, program, static_cast<char*>(nullptr));
}

// Whatever started the program takes its status.
int programEnds(int status) { return status; }
