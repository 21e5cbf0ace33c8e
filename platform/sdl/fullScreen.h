// What the desktop and the browser do once F11 has switched the window to
// full screen or back.
#pragma once

// The same fit as a full-screen start, so that with no window manager to
// size it the screen is filled at the largest whole scale (a desktop's
// window; the page has none to fit).
void fullScreenSwitched();
