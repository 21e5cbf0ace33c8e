// Which desktop key and which gamepad control stands for which console button.
#pragma once

#include <SDL.h>

#include <array>
#include <type_traits>
#include <utility>

#include "platform/buttons.h"

using KeyBinding = std::pair<SDLKey, Button>;
constexpr std::array<KeyBinding, 27> defaultKeyButtons{{
    {SDLK_UP, buttonUp},          {SDLK_KP8, buttonUp},
    {SDLK_LEFT, buttonLeft},      {SDLK_KP4, buttonLeft},
    {SDLK_RIGHT, buttonRight},    {SDLK_KP6, buttonRight},
    {SDLK_DOWN, buttonDown},      {SDLK_KP2, buttonDown},
    {SDLK_KP7, buttonUpLeft},     {SDLK_KP9, buttonUpRight},
    {SDLK_KP1, buttonDownLeft},   {SDLK_KP3, buttonDownRight},
    {SDLK_RETURN, buttonStart},   {SDLK_KP_ENTER, buttonStart},
    {SDLK_SPACE, buttonX},        {SDLK_x, buttonX},
    {SDLK_LCTRL, buttonX},        {SDLK_b, buttonB},
    {SDLK_LALT, buttonB},         {SDLK_PLUS, buttonVolumeUp},
    {SDLK_EQUALS, buttonVolumeUp}, {SDLK_KP_PLUS, buttonVolumeUp},
    {SDLK_MINUS, buttonVolumeDown}, {SDLK_KP_MINUS, buttonVolumeDown},
    {SDLK_p, buttonPause},        {SDLK_ESCAPE, buttonPause},
    {SDLK_PAUSE, buttonPause},
}};

// The keys in force: the defaults, or the player's own from the settings
// file. Entries past the last binding hold SDLK_UNKNOWN, which no key press
// carries. The file names up to 14 buttons with up to 8 keys each, and the
// buttons it leaves alone keep their defaults: the table has room for all.
constexpr int namedButtons = 14;
constexpr int keysPerButton = 8;
constexpr int keyBindingLimit = namedButtons * keysPerButton + static_cast<int>(defaultKeyButtons.size());
using KeyTable = std::array<KeyBinding, keyBindingLimit>;
extern KeyTable keyButtons;
// The defaults as a key table, and put in force.
KeyTable defaultKeyTable();
void useDefaultKeys();

// A pad control's number and the console button it stands for. A pad table
// is as long as the rows written into it: a std::array given fewer rows than
// its size fills the rest with control 0 on button up, which would make the
// south face button point the crosshair up as well.
using PadBinding = std::pair<int, Button>;

// A gamepad seen through sdl12-compat's game-controller layout
// (SDL12COMPAT_USE_GAME_CONTROLLERS): A 0, B 1, X 2, Y 3, Back 4, Guide 5,
// Start 6, stick clicks 7 and 8, shoulders 9 and 10, d-pad 11 to 14.
constexpr std::array defaultPadButtons{
    PadBinding{0, buttonX},           // south face button
    PadBinding{1, buttonB},           // east face button
    PadBinding{4, buttonPause},       // Back
    PadBinding{6, buttonStart},
    PadBinding{9, buttonVolumeDown},  // left shoulder
    PadBinding{10, buttonVolumeUp},   // right shoulder
    PadBinding{11, buttonUp},
    PadBinding{12, buttonDown},
    PadBinding{13, buttonLeft},
    PadBinding{14, buttonRight},
};

// Every layout gives one control to each of the same console buttons, so
// the table in force has the defaults' rows and a layout of another length
// cannot be put in it.
using PadButtonTable = std::remove_const_t<decltype(defaultPadButtons)>;

// The pad's buttons in force: the defaults until a settings reader puts the
// player's own choice of control numbers here, before the first event.
extern PadButtonTable padButtons;

// The pad's left stick: axis 0 across, axis 1 down. It counts as a direction
// once it is pushed this far from the centre; short of it is the dead zone.
constexpr int stickXAxis = 0;
constexpr int stickYAxis = 1;
constexpr int stickThreshold = 16000;

// The console button a key or pad control stands for in a table, or nullptr.
template <typename Table, typename Control>
const Button* buttonFor(const Table& table, Control control) {
    for (const auto& entry : table)
        if (entry.first == control) return &entry.second;
    return nullptr;
}
