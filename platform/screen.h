// The window the game's screen is shown in. The handheld's screen is the
// console's own, with nothing to prepare; a desktop's is a window scaled to
// fit; the browser's is the page's canvas.
#pragma once

// Before the video mode opens: the window's icon, a crisp scale that fits
// the desktop (a desktop's window only).
void prepareWindow();

// After the video mode opened: full screen when the settings ask for it, and
// a display connection lost from outside (the window killed) ends the game
// with status 1 and one line, not a crash.
void windowOpened();

// What runs when the window must show its picture again (uncovered,
// restored, after a full-screen switch): the screen is flipped once more.
void setRedrawHandler(void (*handler)());
