// The browser's "window" is the page's canvas: the tab shows the page's own
// icon, and there is no display connection to lose.
#include "platform/screen.h"
#include "platform/sdl/fullScreen.h"

void prepareWindow() {}

void windowOpened() {}

void fullScreenSwitched() {}
