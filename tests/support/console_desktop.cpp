// On a desktop the console's buttons are keys: the first key the map gives
// for each button.
#include "platform/sdl/keymap.h"
#include "support/console.h"
#include "support/events.h"

namespace testing_support {

namespace {

SDLKey keyFor(Button button) {
    for (const auto& [key, mapped] : keyButtons)
        if (mapped == button) return key;
    return SDLK_UNKNOWN;
}

}  // namespace

void prepareConsole() {}

void setConsoleButton(Button button, bool down) { pushKey(down ? SDL_KEYDOWN : SDL_KEYUP, keyFor(button)); }

void holdConsoleButton(Button button) { pushKey(SDL_KEYDOWN, keyFor(button)); }

void letGoOfConsoleButton(Button button) { pushKey(SDL_KEYUP, keyFor(button)); }

}  // namespace testing_support
