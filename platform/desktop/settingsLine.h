// One line of the desktop player's settings file, in the syntax the game has
// always read: "[section]", "name = value" (or "name: value"), blank lines,
// comments that start with ; or #, and a comment after a blank and ; at the
// end of a setting. Every line stands on its own: blanks before it change
// nothing, and no line continues the one above.
#pragma once

#include <string>

struct SettingsLine {
    enum class Kind { nothing, section, setting, bad } kind;
    std::string name;     // the section's, or the setting's
    std::string value;    // the setting's
    const char* problem;  // why a bad line is bad
};

// The line without its line feed; `first` when it is the file's first line,
// which may begin with UTF-8's byte-order mark.
SettingsLine readSettingsLine(const std::string& line, bool first);
