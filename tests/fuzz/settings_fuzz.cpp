// The desktop player's settings file: whatever its bytes, the reader gives a
// scale of 0 to 4, a volume of -1 to 128, key and pad tables whose every
// entry is a real binding or empty with no key and no pad control standing
// for two buttons and no button without a key, one warning at most per line, in the file's line order,
// one for every line that cannot be a setting, and the same again when the
// same text is read twice.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/desktop/settings.h"
#include "platform/sdl/keymap.h"

namespace {

struct Read {
    Settings settings;
    KeyTable keys;
    PadButtonTable pad;
    std::vector<SettingsWarning> warnings;
};

Read readText(const std::string& text) {
    Read read;
    read.warnings = readSettingsText(text, read.settings, read.keys, read.pad);
    return read;
}

bool sameRead(const Read& a, const Read& b) {
    if (a.settings.windowScale != b.settings.windowScale || a.settings.volume != b.settings.volume ||
        a.settings.fullScreen != b.settings.fullScreen || a.keys != b.keys || a.pad != b.pad ||
        a.warnings.size() != b.warnings.size())
        return false;
    for (size_t i = 0; i < a.warnings.size(); ++i)
        if (a.warnings[i].line != b.warnings[i].line || a.warnings[i].what != b.warnings[i].what) return false;
    return true;
}

bool isConsoleButton(Button button) {
    for (const KeyBinding& binding : defaultKeyButtons)
        if (binding.second == button) return true;
    for (const auto& entry : defaultPadButtons)
        if (entry.second == button) return true;
    return button == buttonUpLeft || button == buttonUpRight || button == buttonDownLeft || button == buttonDownRight;
}

void checkKeys(const KeyTable& keys) {
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].first == SDLK_UNKNOWN) continue;
        fuzzing::check(keys[i].first > SDLK_FIRST && keys[i].first < SDLK_LAST, "a key SDL knows");
        fuzzing::check(isConsoleButton(keys[i].second), "a key stands for a console button");
        for (size_t j = i + 1; j < keys.size(); ++j)
            fuzzing::check(keys[j].first != keys[i].first, "no key in the table twice");
    }
    for (const KeyBinding& given : defaultKeyButtons)
        fuzzing::check(std::any_of(keys.begin(), keys.end(),
                                   [&given](const KeyBinding& binding) {
                                       return binding.first != SDLK_UNKNOWN && binding.second == given.second;
                                   }),
                       "no button left without a key");
}

// The pad table keeps its buttons, in their order; only the controls change.
void checkPad(const PadButtonTable& pad) {
    for (size_t i = 0; i < pad.size(); ++i) {
        fuzzing::check(pad[i].second == defaultPadButtons[i].second, "the pad table's buttons stay");
        fuzzing::check(pad[i].first >= 0 && pad[i].first <= 31, "a pad button number");
        for (size_t j = i + 1; j < pad.size(); ++j)
            fuzzing::check(pad[j].first != pad[i].first, "no pad control for two buttons");
    }
}

// The file's lines, as the reader must count them: split at each line feed,
// the last one counted when it has anything in it.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// A line that cannot be a setting, whatever the reader makes of the others:
// too long, not text, or words with no = or : that are no comment and no
// section.
bool plainlyNoSetting(const std::string& line) {
    if (line.size() > 198) return true;
    for (unsigned char c : line)
        if ((c < 0x20 && c != '\t' && c != '\r') || c == 0x7f) return true;
    const size_t first = line.find_first_not_of(" \t\r\v\f");
    if (first == std::string::npos || line.compare(first, 3, "\xef\xbb\xbf") == 0) return false;
    const char c = line[first];
    return c != ';' && c != '#' && c != '[' && line.find_first_of("=:") == std::string::npos;
}

void checkWarnings(const std::vector<SettingsWarning>& warnings, const std::vector<std::string>& lines) {
    int previous = 0;
    for (const SettingsWarning& warning : warnings) {
        fuzzing::check(warning.line > previous, "one warning per line, in line order");
        fuzzing::check(warning.line <= static_cast<int>(lines.size()), "a warning names a line of the file");
        fuzzing::check(!warning.what.empty(), "a warning says what is wrong");
        previous = warning.line;
    }
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!plainlyNoSetting(lines[i])) continue;
        const int line = static_cast<int>(i + 1);
        fuzzing::check(std::any_of(warnings.begin(), warnings.end(),
                                   [line](const SettingsWarning& warning) { return warning.line == line; }),
                       "a line that is no setting is told");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Read read = readText(text);
    fuzzing::check(read.settings.windowScale >= 0 && read.settings.windowScale <= 4, "the scale is 0 to 4");
    fuzzing::check(read.settings.volume >= -1 && read.settings.volume <= 128, "the volume is -1 to 128");
    checkKeys(read.keys);
    checkPad(read.pad);
    checkWarnings(read.warnings, linesOf(text));
    fuzzing::check(sameRead(read, readText(text)), "the same text reads the same twice");
    return 0;
}
