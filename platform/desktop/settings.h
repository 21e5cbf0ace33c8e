// The desktop player's settings: an optional file
// $XDG_CONFIG_HOME/holdtheline/settings.ini (default ~/.config/holdtheline/)
// that names the keys and pad controls of each console button, the window's
// scale, full screen at start and the starting volume. The game reads it
// and never writes over it.
#pragma once

#include <string>
#include <vector>

#include "platform/sdl/keymap.h"

struct Settings {
    int windowScale = 0;    // 1 to 4; 0 fits the desktop
    bool fullScreen = false;
    int volume = -1;        // 0 to 128; -1 leaves the game's own start
};

extern Settings settings;

// Where the file is, or would be.
std::string settingsPath();

// Reads the file at `path` into the settings, the key table and the pad
// table, starting from the defaults. A missing file gives the defaults; each
// bad line prints one warning naming its line and leaves that setting at its
// default. Only a regular file of a bounded size is read: anything else in
// its place (a folder, a pipe, a device, a file it may not read, a loop of
// links) prints one line with the reason, gives the defaults and returns false.
bool readSettings(const std::string& path, Settings& into, KeyTable& keys, PadButtonTable& pad);

// The same from the file's text: the warnings come back instead of being
// printed, one for each bad line, in the file's line order. Each line stands
// on its own; no key and no pad control is left standing for two buttons,
// and no button is left without a key or a pad control.
struct SettingsWarning {
    int line;  // from 1
    std::string what;
};
std::vector<SettingsWarning> readSettingsText(const std::string& text, Settings& into, KeyTable& keys,
                                              PadButtonTable& pad);

// The defaults as a file, each line with a comment: what --write-settings
// writes.
std::string defaultSettingsText();
