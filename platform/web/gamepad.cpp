// A gamepad in the browser: the Gamepad API's standard layout put in force.
#include "platform/web/browser.h"
#include "platform/web/padLayout.h"

void useBrowserPadLayout() { padButtons = browserPadButtons; }
