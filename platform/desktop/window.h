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
