// The program's life on the machine: its start, its command line, what the
// player is told, the sound's fallback, a run's start and end, and how the
// program ends.
#pragma once

#include <cstdint>

// Before SDL_Init: the desktop's window scale and gamepad layout defaults.
void initPlatform();

// A recorded game the command line names, for replay/ to start: recorded as
// it is played, watched, or played as fast as it goes; or (the browser's
// page) recorded into memory, from which the player may save it.
enum class RecordedGameUse { none, record, watch, time, keep, check };
struct RecordedGameRequest {
    RecordedGameUse use;
    const char* path;
};

// The command line: on a desktop --help, --version and the like; the
// handheld's launcher passes nothing. Returns -1 when the game is to be
// played, with the recorded game it names (if any) in `recorded`, otherwise
// the status to exit with at once.
int handleCommandLine(int argc, char** argv, RecordedGameRequest* recorded);

// The starting volume a desktop player chose (0 to 128), or -1 for the
// game's own start.
int startingVolume();

// One line to the player about something the game could not do, on stderr
// where there is one to read it (a desktop); the handheld has none.
void reportProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));

// When the mixer will not open: on a desktop without a sound device the game
// plays on silently, so this says so and reopens SDL's audio with its dummy
// driver, returning true when the mixer may be tried again. The handheld has
// its own sound chip and gives up (false).
bool fallBackToSilentAudio(const char* error);

// A run of missions begins (its first briefing) and ends (game over, or the
// last mission won, once its best is saved, with the best total the game
// reached). The page asks its board for a start token at the one and offers
// the game for sending at the other; a desktop and the handheld do nothing.
void runBegins();
void runEnded(int32_t bestTotal);

// What a quit request (closing the window, Ctrl-C) runs on a desktop. It
// must not return. The handheld ignores it.
void setQuitHandler(void (*handler)());

// Replaces the process with the console's launcher; returns if there is none
// (always on a desktop). The handheld's test build takes the launcher's
// directory and program from HTL_LAUNCHER_DIR and HTL_LAUNCHER when set, and
// its touch device from HTL_TOUCH_DEVICE.
void handOverToLauncher();

// The status the program ends with, on its way out (main's return, or exit
// after a quit request), given back as it is. A page has no one to hand a
// status to: the browser also shows it on the page.
int programEnds(int status);
