// The names the settings file gives the console's buttons and the keys.
#include "platform/desktop/settingsNames.h"

#include <cstring>
#include <strings.h>

// Case counts here, unlike in keyNamed. The entry belongs to the constant table, so the caller
// must not free it.
const ButtonName* buttonNamed(const char* name) {
    for (const ButtonName& entry : buttonNames)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

const char* nameOf(Button button) {
    for (const ButtonName& entry : buttonNames)
        if (entry.button == button) return entry.name;
    return "?";
}

SDLKey keyNamed(const std::string& name) {
    if (name == "comma") return SDLK_COMMA;
    // The first match in SDL's numbering wins. Codes without a name all read "unknown key", so
    // that text must not match, or it would pick one of them.
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key)
        if (strcasecmp(SDL_GetKeyName(static_cast<SDLKey>(key)), name.c_str()) == 0 &&
            std::strcmp(SDL_GetKeyName(static_cast<SDLKey>(key)), "unknown key") != 0)
            return static_cast<SDLKey>(key);
    return SDLK_UNKNOWN;
}

// Undoes keyNamed's special case, so the text can stand in a comma-separated list and be read
// back.
std::string keyText(SDLKey key) { return key == SDLK_COMMA ? "comma" : SDL_GetKeyName(key); }
