// The keyboard on a desktop or in a browser: one press, one console button
// event, through the key table in force.
#include <array>

#include "platform/sdl/consoleButtons.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/keymap.h"

KeyTable defaultKeyTable() {
    KeyTable table;
    table.fill({SDLK_UNKNOWN, buttonUp});
    for (size_t i = 0; i < defaultKeyButtons.size(); ++i) table[i] = defaultKeyButtons[i];
    return table;
}

// Set before main runs, so a test or a tool without settings has the defaults.
KeyTable keyButtons = defaultKeyTable();

void useDefaultKeys() { keyButtons = defaultKeyTable(); }

namespace {

std::array<bool, SDLK_LAST> keyDown{};

}  // namespace

// Key repeats and keys already down are ignored: one press, one event.
bool translateKey(const SDL_KeyboardEvent& key) {
    const bool down = key.type == SDL_KEYDOWN;
    const Button* button = buttonFor(keyButtons, key.keysym.sym);
    if (!button || key.keysym.sym == SDLK_UNKNOWN || key.keysym.sym >= SDLK_LAST) return false;
    if (keyDown[key.keysym.sym] == down) return true;
    keyDown[key.keysym.sym] = down;
    down ? pressConsoleButton(*button) : releaseConsoleButton(*button);
    return true;
}

void forgetKeys() { keyDown.fill(false); }
