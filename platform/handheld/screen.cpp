// The handheld's screen is the console's own: no window to prepare, fit or
// show again.
#include "platform/screen.h"

void prepareWindow() {}

void windowOpened() {}

void setRedrawHandler(void (*)()) {}
