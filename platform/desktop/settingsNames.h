// The names the settings file gives the console's buttons and the keys.
#pragma once

#include <SDL.h>

#include <array>
#include <string>

#include "platform/sdl/keymap.h"

struct ButtonName {
    const char* name;
    Button button;
};

// The names the file gives the console's buttons, in the file's order.
constexpr std::array<ButtonName, namedButtons> buttonNames{{
    {"up", buttonUp},           {"down", buttonDown},
    {"left", buttonLeft},       {"right", buttonRight},
    {"up_left", buttonUpLeft},  {"up_right", buttonUpRight},
    {"down_left", buttonDownLeft}, {"down_right", buttonDownRight},
    {"fire", buttonX},          {"artillery", buttonB},
    {"start", buttonStart},     {"pause", buttonPause},
    {"volume_up", buttonVolumeUp}, {"volume_down", buttonVolumeDown},
}};

// The entry of that name, or nullptr.
const ButtonName* buttonNamed(const char* name);

// The file's name of a button, or "?".
const char* nameOf(Button button);

// The key of that name, as SDL names keys, in any case; SDLK_UNKNOWN when
// there is none. The comma separates keys in the file, so the comma key is
// written "comma".
SDLKey keyNamed(const std::string& name);

// The name the file gives a key.
std::string keyText(SDLKey key);
