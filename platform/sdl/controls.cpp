// The line at the foot of the title menu that tells a desktop player the
// keys, named as this machine's settings bind them.
#include <SDL.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/keymap.h"

namespace {

// The first key bound to the button, as SDL names it, capitalised.
std::string keyName(Button button) {
    for (const KeyBinding& binding : keyButtons)
        if (binding.first != SDLK_UNKNOWN && binding.second == button) {
            std::string name = SDL_GetKeyName(binding.first);
            if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
            return name;
        }
    return "-";
}

}  // namespace

const char* controlsLine() {
    static char line[160];
    std::snprintf(line, sizeof line, "%s:start Arrows:aim %s:fire %s:artillery %s:pause F11:full",
                  keyName(buttonStart).c_str(), keyName(buttonX).c_str(), keyName(buttonB).c_str(),
                  keyName(buttonPause).c_str());
    return line;
}
