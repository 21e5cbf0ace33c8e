// The [keys] section of the settings file: each line's list of keys, checked
// as it is read, and all of them settled into the key table once the whole
// file is read, so that no button is left without a key.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/desktop/settings.h"
#include "platform/sdl/keymap.h"

struct KeysGiven {
    Button button;
    std::array<SDLKey, keysPerButton> keys;
    int count;  // a key listed twice counts once
    int line;
};

// A button's keys are given at most once, so the file holds at most one
// line for each.
struct KeyLines {
    std::array<KeysGiven, namedButtons> given{};
    int count = 0;
};

// Takes a line's list of key names for `button`; the problem, or "" when the
// list is noted. A key another line already gave to another button is a
// problem; one that is only another button's default is not.
std::string takeKeyList(KeyLines& lines, Button button, const char* value, int line);

// The key table: the defaults with each noted list in force, in the file's
// order. A line that would leave another button without any key gives way:
// it is told, and its own button keeps its defaults.
void settleKeys(KeyLines& lines, KeyTable& keys, std::vector<SettingsWarning>& warnings);
