// The desktop window's scale: the largest whole number, up to four, whose
// window (with its title bar) fits the desktop's usable area.
#pragma once

constexpr int largestWindowScale = 4;
// Room left for the window's title bar and frame.
constexpr int windowFrameHeight = 64;

// `chosen` is the scale the player named (1 to 4), or 0 to fit the desktop.
int windowScale(int usableWidth, int usableHeight, int chosen);

// Tells sdl12-compat the scale for a desktop of that usable size, unless the
// player set SDL12COMPAT_WINDOW_SCALING; the settings' scale wins over the fit.
void chooseWindowScale(int usableWidth, int usableHeight);

// True when the picture fits a screen of that size at 2x or more: then full
// screen shows it at a whole scale, else at the largest size that fits.
bool wholeScaleFits(int width, int height);

// Once the window opened or went full screen: makes sure a full-screen
// window has the screen even without a window manager, and scales the
// picture to the screen it is on.
void fitPictureToScreen();
