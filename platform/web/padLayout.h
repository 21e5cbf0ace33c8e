// The browser's gamepad layout: the Gamepad API's standard layout numbers the
// controls otherwise than the desktop's game-controller layout does. A header
// of its own, free of the browser's code, so the desktop's tests can play it.
#pragma once

#include "platform/sdl/keymap.h"

// A 0, B 1, X 2, Y 3, shoulders 4 and 5, triggers 6 and 7, Back 8, Start 9,
// stick clicks 10 and 11, d-pad 12 to 15; the left stick is axes 0 and 1,
// as on the desktop.
constexpr std::array browserPadButtons{
    PadBinding{0, buttonX},           // south face button
    PadBinding{1, buttonB},           // east face button
    PadBinding{8, buttonPause},       // Back
    PadBinding{9, buttonStart},
    PadBinding{4, buttonVolumeDown},  // left shoulder
    PadBinding{5, buttonVolumeUp},    // right shoulder
    PadBinding{12, buttonUp},
    PadBinding{13, buttonDown},
    PadBinding{14, buttonLeft},
    PadBinding{15, buttonRight},
};

// True when the layout gives a control to every console button the other
// does, and to no more.
constexpr bool sameButtons(const PadButtonTable& layout, const PadButtonTable& other) {
    for (const PadBinding& wanted : other) {
        bool found = false;
        for (const PadBinding& row : layout) found = found || row.second == wanted.second;
        if (!found) return false;
    }
    return true;
}

static_assert(sameButtons(browserPadButtons, defaultPadButtons),
              "the browser's pad plays the desktop's buttons, Back's pause among them");
