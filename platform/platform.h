// The layer between the game and the machine it runs on. On the handheld
// the console's buttons are joystick 0 and pass straight through; on a
// desktop the keyboard and a gamepad are turned into the same button numbers,
// as events and as held states, so the game's code never knows the difference.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

// Joystick 0, opened at start-up: the console's buttons on the handheld,
// a gamepad (if any) on a desktop.
extern SDL_Joystick* joystick;

// Before SDL_Init: the desktop's window scale and gamepad layout defaults.
void initPlatform();

// SDL_PollEvent for the game: keys and gamepad buttons come out as
// SDL_JOYBUTTONDOWN / SDL_JOYBUTTONUP of joystick 0 with the console's
// button numbers, one down per press and one up per release. F11 toggles
// full screen. On a desktop a quit request ends the program through the quit
// handler when one is set; without one the quit event is handed to the
// caller. The handheld has no window to close and always hands it over.
int pollEvent(SDL_Event* event);

// Passes a screen may sleep through without looking at its input (the
// browser's results screen, which sleeps until its banner next moves): how
// many of the next passes surely find no event, at most `most` (the player's
// input cannot be foreseen: all of them; a recorded game played back: those
// before its next input), and those passes let go by, each counted as a pass
// that found nothing, so that a recorded game keys its inputs by the same
// passes in every build. Skipping returns how many went by.
uint32_t quietPassesAhead(uint32_t most);
uint32_t skipQuietPasses(uint32_t count);

// Like pollEvent, but when the queue is empty it sleeps until an event comes:
// for screens that only wait for a button, so they do not spin a core.
int waitEvent(SDL_Event* event);

// Called while a screen waits for a button and nothing happens (and, on a
// desktop, once a frame). On a desktop it follows the pads as they are pulled
// out and plugged in, after start-up too: a pad that comes (back) is taken up
// at once and `joystick` reopened on it, one pulled out is let go of. On the
// handheld it does nothing.
void lookForGamepad();

// Called once per frame before buttonHeld, like SDL_JoystickUpdate.
void updateButtons();

// Nonzero while the console button is held.
int buttonHeld(SDL_Joystick* joystick, int button);

// What a quit request (closing the window, Ctrl-C) runs on a desktop. It
// must not return. The handheld ignores it.
void setQuitHandler(void (*handler)());

// Forgets every held key and button (a new run of the program, or a test).
void resetButtons();

// The touch panel: 16-byte samples, read one per call. A desktop has none
// (its mouse aims the crosshair instead); a file named by HTL_TOUCH_DEVICE
// is read as the panel when set (for tests).
constexpr int touchSampleSize = 16;
int openTouchDevice();  // negative when there is none
int readTouchDevice(int device, unsigned char* buffer, int size);  // bytes read

// The desktop's mouse. A move, in screen pixels, not yet taken: the
// crosshair follows it during a mission. forgetPointerMove drops a move made
// before a mission began. The handheld has no mouse.
bool takePointerMove(int* x, int* y);
void forgetPointerMove();

// What a left click presses on the screen showing now: the buttons of the
// area it falls in, one after the other. With no areas set, a click is the
// fire button, held while the mouse button is.
struct ClickArea {
    int x, y, width, height;
    int firstButton, secondButton;  // secondButton -1 when there is only one
};
void setClickAreas(const ClickArea* areas, int count);

// What runs when the window must show its picture again (uncovered,
// restored, after a full-screen switch): the screen is flipped once more.
void setRedrawHandler(void (*handler)());

// The starting volume a desktop player chose (0 to 128), or -1 for the
// game's own start.
int startingVolume();

// One line naming the keys (start, aim, fire, artillery, pause, full
// screen), for the foot of the title menu: "key:action" pairs two spaces
// apart; nullptr on the handheld, whose buttons are printed on the console.
const char* controlsLine();
// Where the panel's calibration is kept ("/etc/pointercal"; on a desktop,
// and in the handheld's test build, HTL_POINTERCAL may name another file).
const char* touchCalibrationPath();

// Replaces the process with the console's launcher; returns if there is none
// (always on a desktop). The handheld's test build takes the launcher's
// directory and program from HTL_LAUNCHER_DIR and HTL_LAUNCHER when set, and
// its touch device from HTL_TOUCH_DEVICE.
void handOverToLauncher();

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

// A run of missions begins (its first briefing) and ends (game over, or the
// last mission won, once its best is saved, with the best total the game
// reached). The page asks its board for a start token at the one and offers
// the game for sending at the other; a desktop and the handheld do nothing.
void runBegins();
void runEnded(int32_t bestTotal);

// The status the program ends with, on its way out (main's return, or exit
// after a quit request), given back as it is. A page has no one to hand a
// status to: the browser also shows it on the page.
int programEnds(int status);

// One line to the player about something the game could not do, on stderr
// where there is one to read it (a desktop); the handheld has none.
void reportProblem(const char* format, ...) __attribute__((format(printf, 1, 2)));

// When the mixer will not open: on a desktop without a sound device the game
// plays on silently, so this says so and reopens SDL's audio with its dummy
// driver, returning true when the mixer may be tried again. The handheld has
// its own sound chip and gives up (false).
bool fallBackToSilentAudio(const char* error);

// The full path of the game's data file `name` ("comic.ttf",
// "music/pista2.ogg"). The handheld reads it from the working directory; a
// desktop also looks beside the installed or built program. When the file is
// found nowhere, the places looked in are reported and `name` comes back as
// it is, so the game goes on as for any missing file.
std::string findDataFile(const char* name);

// Where the best score is kept, and where an older version of the game kept
// it (empty when there is no such place): its value is taken over once, while
// the file at bestScorePath() does not exist yet.
std::string bestScorePath();
std::string oldBestScorePath();

// A decoded picture made ready to draw on the screen: in the screen's
// format, every pixel of the key colour transparent (a key with any negative
// component means none). The decoded picture stays the caller's; returns
// null when it cannot be converted.
SDL_Surface* preparePicture(SDL_Surface* decoded, int keyRed, int keyGreen, int keyBlue);

// Many parts of pictures drawn onto one picture at once: the battlefield at
// a mission's start, and the screen in each mission frame. Between begin and
// end, composePicturePart copies as SDL_BlitSurface does and
// composeMirroredPicturePart copies a part mirrored left to right, and the
// target is not drawn on otherwise; outside them both simply draw. The
// handheld and a desktop blit. The browser's SDL keeps every picture on a
// canvas: a blit onto an off-screen picture reads the whole picture back
// from its canvas (a mission's start froze the page for a second), and each
// blit onto the screen is a canvas operation of its own (a mirrored soldier
// is one a pixel column). There the parts are copied in memory, and the
// target goes to its canvas once, at the end.
void beginPictureComposition(SDL_Surface* target);
// A composition on a target first cleared, every pixel 0, as
// SDL_FillRect(target, nullptr, 0) clears it.
void beginClearedPictureComposition(SDL_Surface* target);
void composePicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
// The part's column k lands at to->x + from->w - k: a mirrored frame sits one
// pixel to the right of the same frame unmirrored.
void composeMirroredPicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to);
void endPictureComposition(SDL_Surface* target);

// A picture the game reads again and again (a number's digits, set into
// its picture at each change): kept in memory, where reading it costs
// nothing. Where SDL keeps every picture in memory, there is nothing to do.
void keepInMemory(SDL_Surface* picture);

// Before the video mode opens: the window's icon, a crisp scale that fits
// the desktop (a desktop's window only).
void prepareWindow();

// After the video mode opened: full screen when the settings ask for it, and
// a display connection lost from outside (the window killed) ends the game
// with status 1 and one line, not a crash.
void windowOpened();

// After F11 took the window to full screen or back: the same fit as a
// full-screen start, so that with no window manager to size it the screen
// is filled at the largest whole scale (a desktop's window; the page has
// none to fit).
void fullScreenSwitched();
