// The page's own buttons, for what a phone has no keys for: the artillery,
// the pause, START and the volume, and the page being hidden (another tab,
// the phone locked), which pauses a mission as a desktop window losing the
// focus does. The page calls in with the console button's number; anything
// else is ignored.
#include <emscripten.h>

#include <algorithm>
#include <array>

#include "platform/sdl/consoleButtons.h"

namespace {

constexpr std::array<Button, 6> pageButtons{buttonB, buttonPause, buttonStart, buttonVolumeDown, buttonVolumeUp,
                                            buttonFocusLost};

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void pressPageButton(int button, int down) {
    const auto found = std::find(pageButtons.begin(), pageButtons.end(), button);
    if (found == pageButtons.end()) return;
    down ? pressConsoleButton(*found) : releaseConsoleButton(*found);
}
