// The line at the foot of the title menu that tells a desktop player the
// keys, named as this machine's settings bind them.
#include <SDL.h>

#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/input.h"
#include "platform/sdl/keyboard.h"
#include "platform/sdl/keymap.h"

namespace {

// The browser's SDL names every key "unknown key". It reads no settings
// file, so there the keys are the defaults: these are their names as SDL
// gives them on a desktop; the keys of a printable character are named by it.
constexpr std::array<std::pair<SDLKey, const char*>, 7> defaultKeyNames{{
    {SDLK_RETURN, "return"},
    {SDLK_KP_ENTER, "enter"},
    {SDLK_SPACE, "space"},
    {SDLK_LCTRL, "left ctrl"},
    {SDLK_LALT, "left alt"},
    {SDLK_ESCAPE, "escape"},
    {SDLK_PAUSE, "pause"},
}};

std::string nameOf(SDLKey key) {
    const char* name = SDL_GetKeyName(key);
    if (std::strcmp(name, "unknown key") != 0) return name;
    for (const auto& [known, knownName] : defaultKeyNames)
        if (known == key) return knownName;
    if (key > SDLK_SPACE && key < SDLK_DELETE) return std::string(1, static_cast<char>(key));
    return name;
}

// The first key bound to the button, as SDL names it, capitalised.
std::string keyName(Button button) {
    for (const KeyBinding& binding : keyButtons)
        if (binding.first != SDLK_UNKNOWN && binding.second == button) {
            std::string name = nameOf(binding.first);
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            return name;
        }
    return "-";
}

}  // namespace

// A phone's title shows its picture as the handheld's does, with no keys.
const char* controlsLine() {
    if (!playerHasKeys()) return nullptr;
    static char line[160];
    std::snprintf(line, sizeof line, "%s:start  Arrows:aim  %s:fire  %s:artillery  %s:pause  F11:full",
                  keyName(buttonStart).c_str(), keyName(buttonX).c_str(), keyName(buttonB).c_str(),
                  keyName(buttonPause).c_str());
    return line;
}
