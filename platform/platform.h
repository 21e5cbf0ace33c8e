// The layer between the game and the machine it runs on. On the handheld
// the console's buttons are joystick 0 and pass straight through; on a
// desktop the keyboard and a gamepad are turned into the same button numbers,
// as events and as held states, so the game's code never knows the difference.
#pragma once

#include <SDL.h>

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

// Like pollEvent, but when the queue is empty it sleeps until an event comes:
// for screens that only wait for a button, so they do not spin a core.
int waitEvent(SDL_Event* event);

// Called once per frame before buttonHeld, like SDL_JoystickUpdate.
void updateButtons();

// Nonzero while the console button is held.
int buttonHeld(SDL_Joystick* joystick, int button);

// What a quit request (closing the window, Ctrl-C) runs on a desktop. It
// must not return. The handheld ignores it.
void setQuitHandler(void (*handler)());

// Forgets every held key and button (a new run of the program, or a test).
void resetButtons();

// The touch panel: 16-byte samples, read one per call. On a desktop the left
// mouse button stands in for the pen, with samples in screen pixels; a file
// named by HTL_TOUCH_DEVICE is read instead when set (for tests).
constexpr int touchSampleSize = 16;
int openTouchDevice();  // negative when there is none
int readTouchDevice(int device, unsigned char* buffer, int size);  // bytes read
// True when the device's samples are screen pixels and need no calibration.
bool touchDeviceGivesPixels(int device);
// Where the panel's calibration is kept ("/etc/pointercal"; on a desktop,
// and in the handheld's test build, HTL_POINTERCAL may name another file).
const char* touchCalibrationPath();

// Replaces the process with the console's launcher; returns if there is none
// (always on a desktop). The handheld's test build takes the launcher's
// directory and program from HTL_LAUNCHER_DIR and HTL_LAUNCHER when set, and
// its touch device from HTL_TOUCH_DEVICE.
void handOverToLauncher();
