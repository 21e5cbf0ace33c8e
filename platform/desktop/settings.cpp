// Reading the desktop player's settings file, line by line.
#include "platform/desktop/settings.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <strings.h>
#include <unistd.h>
#include <vector>

#include "platform/desktop/settingsLine.h"
#include "platform/platform.h"

Settings settings;

namespace {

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

const ButtonName* buttonNamed(const char* name) {
    for (const ButtonName& entry : buttonNames)
        if (std::strcmp(entry.name, name) == 0) return &entry;
    return nullptr;
}

// The comma separates keys in the file, so the comma key is written "comma".
SDLKey keyNamed(const std::string& name) {
    if (name == "comma") return SDLK_COMMA;
    for (int key = SDLK_FIRST + 1; key < SDLK_LAST; ++key)
        if (strcasecmp(SDL_GetKeyName(static_cast<SDLKey>(key)), name.c_str()) == 0 &&
            std::strcmp(SDL_GetKeyName(static_cast<SDLKey>(key)), "unknown key") != 0)
            return static_cast<SDLKey>(key);
    return SDLK_UNKNOWN;
}

std::string keyText(SDLKey key) { return key == SDLK_COMMA ? "comma" : SDL_GetKeyName(key); }

std::string trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A list of names separated by commas, each passed to `take`; false at the
// first that `take` refuses.
template <typename Take>
bool eachListed(const char* value, Take take) {
    std::stringstream list(value);
    std::string item;
    int count = 0;
    while (std::getline(list, item, ',')) {
        item = trimmed(item);
        if (item.empty() || !take(item)) return false;
        ++count;
    }
    return count > 0;
}

// Codes for "given before", so a setting given twice is told: the keys of
// each button by its number, its pad control 20 further on.
constexpr int padCode = buttonLimit, scaleCode = 2 * buttonLimit, fullScreenCode = scaleCode + 1,
              volumeCode = scaleCode + 2, codeLimit = scaleCode + 3;

struct PadGiven {
    int control = -1;  // -1: the file gives none
    int line = 0;
};

struct Reading {
    Settings* settings;
    KeyTable* keys;
    PadButtonTable* pad;
    std::vector<SettingsWarning>* warnings;
    std::array<int, codeLimit> seenLine{};  // where each setting was first given
    std::array<PadGiven, std::tuple_size<PadButtonTable>::value> padGiven{};  // by the pad table's entry
    std::string section;
};

void warn(Reading& r, int line, const std::string& what) { r.warnings->push_back({line, what}); }

const char* nameOf(Button button) {
    for (const ButtonName& entry : buttonNames)
        if (entry.button == button) return entry.name;
    return "?";
}

// Replaces the button's keys by the listed ones; a key listed twice counts once.
bool setKeys(Reading& r, Button button, const char* value, int line) {
    std::array<SDLKey, keysPerButton> listed{};
    int count = 0;
    std::string bad;
    const bool good = eachListed(value, [&](const std::string& name) {
        const SDLKey key = keyNamed(name);
        if (key == SDLK_UNKNOWN) return bad = "no such key: " + name, false;
        if (std::find(listed.begin(), listed.begin() + count, key) != listed.begin() + count) return true;
        if (count == static_cast<int>(listed.size())) return bad = "more keys than a button takes", false;
        for (const KeyBinding& binding : *r.keys)
            if (binding.first == key && binding.second != button && binding.first != SDLK_UNKNOWN &&
                r.seenLine[binding.second] != 0)
                return bad = name + " is already given to another button", false;
        listed[count++] = key;
        return true;
    });
    if (!good) {
        warn(r, line, bad.empty() ? "no key named" : bad);
        return false;
    }
    // The button's old keys go, and so does any default use of the new ones.
    const auto listedEnd = listed.begin() + count;
    for (KeyBinding& binding : *r.keys)
        if (binding.second == button || std::find(listed.begin(), listedEnd, binding.first) != listedEnd)
            binding.first = SDLK_UNKNOWN;
    // The table has room for every key a file can give (see keymap.h).
    for (int i = 0; i < count; ++i)
        for (KeyBinding& binding : *r.keys)
            if (binding.first == SDLK_UNKNOWN) {
                binding = {listed[i], button};
                break;
            }
    return true;
}

// A pad control is noted here and settled once the whole file is read, so
// that two buttons may trade their controls in either order.
bool setPadControl(Reading& r, Button button, const char* value, int line) {
    char* end = nullptr;
    const long control = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || control < 0 || control > 31) {
        warn(r, line, std::string("not a pad button number (0 to 31): ") + value);
        return false;
    }
    for (size_t i = 0; i < r.pad->size(); ++i)
        if ((*r.pad)[i].second == button) {
            r.padGiven[i] = {static_cast<int>(control), line};
            return true;
        }
    warn(r, line, "this button has no pad control");
    return false;
}

// The defaults with the file's pad controls; the first two entries that
// share a control, or false.
bool padClash(Reading& r, size_t& first, size_t& second) {
    *r.pad = defaultPadButtons;
    for (size_t i = 0; i < r.pad->size(); ++i)
        if (r.padGiven[i].control >= 0) (*r.pad)[i].first = r.padGiven[i].control;
    for (first = 0; first < r.pad->size(); ++first)
        for (second = first + 1; second < r.pad->size(); ++second)
            if ((*r.pad)[first].first == (*r.pad)[second].first) return true;
    return false;
}

// No pad control stands for two buttons: of two that share one, the later
// line of the file gives way, or the line that would take a button's default
// away and leave it with none; each such line is told.
void settlePadControls(Reading& r) {
    size_t a = 0, b = 0;
    while (padClash(r, a, b)) {
        const PadGiven& givenA = r.padGiven[a];
        const PadGiven& givenB = r.padGiven[b];
        const bool dropB = givenB.control >= 0 && (givenA.control < 0 || givenB.line > givenA.line);
        const size_t dropped = dropB ? b : a, kept = dropB ? a : b;
        const PadGiven& other = r.padGiven[kept];
        const std::string control = std::to_string(r.padGiven[dropped].control);
        const char* owner = nameOf((*r.pad)[kept].second);
        warn(r, r.padGiven[dropped].line,
             other.control >= 0
                 ? "pad button " + control + " is already given to " + owner + " on line " + std::to_string(other.line)
                 : "pad button " + control + " is " + owner + "'s unless [pad] gives " + owner + " another");
        r.padGiven[dropped].control = -1;
    }
}

bool setNumber(const char* value, int low, int high, int& into) {
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || number < low || number > high) return false;
    into = static_cast<int>(number);
    return true;
}

bool setYesNo(const char* value, bool& into) {
    if (strcasecmp(value, "yes") == 0 || strcasecmp(value, "true") == 0 || std::strcmp(value, "1") == 0)
        return into = true, true;
    if (strcasecmp(value, "no") == 0 || strcasecmp(value, "false") == 0 || std::strcmp(value, "0") == 0)
        return into = false, true;
    return false;
}

int codeOf(const std::string& section, const std::string& name) {
    const bool keys = section == "keys", pad = section == "pad";
    const ButtonName* button = buttonNamed(name.c_str());
    if ((keys || pad) && button) return (pad ? padCode : 0) + button->button;
    if (section == "window" && name == "scale") return scaleCode;
    if (section == "window" && name == "fullscreen") return fullScreenCode;
    if (section == "sound" && name == "volume") return volumeCode;
    return -1;
}

bool applySetting(Reading& r, int code, const std::string& name, const char* value, int line) {
    if (code < padCode) return setKeys(r, buttonNamed(name.c_str())->button, value, line);
    if (code < scaleCode) return setPadControl(r, buttonNamed(name.c_str())->button, value, line);
    if (code == scaleCode && !setNumber(value, 0, 4, r.settings->windowScale))
        return warn(r, line, std::string("the scale is 0 (fit the desktop) to 4, not ") + value), false;
    if (code == fullScreenCode && !setYesNo(value, r.settings->fullScreen))
        return warn(r, line, std::string("fullscreen is yes or no, not ") + value), false;
    if (code == volumeCode && !setNumber(value, 0, 128, r.settings->volume))
        return warn(r, line, std::string("the volume is 0 to 128, not ") + value), false;
    return true;
}

void takeSetting(Reading& r, const std::string& name, const std::string& value, int line) {
    const int code = codeOf(r.section, name);
    if (code < 0) return warn(r, line, "unknown setting [" + r.section + "] " + name);
    if (r.seenLine[code] != 0)
        return warn(r, line, name + " was already given on line " + std::to_string(r.seenLine[code]));
    if (applySetting(r, code, name, value.c_str(), line)) r.seenLine[code] = line;
}

void takeLine(Reading& r, const std::string& text, int line) {
    const SettingsLine read = readSettingsLine(text, line == 1);
    switch (read.kind) {
        case SettingsLine::Kind::nothing:
            break;
        case SettingsLine::Kind::section:
            r.section = read.name;
            break;
        case SettingsLine::Kind::setting:
            takeSetting(r, read.name, read.value, line);
            break;
        case SettingsLine::Kind::bad:
            warn(r, line, read.problem);
            break;
    }
}

}  // namespace

std::string settingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/holdtheline/settings.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] == '/' ? home : ".") + "/.config/holdtheline/settings.ini";
}

std::vector<SettingsWarning> readSettingsText(const std::string& text, Settings& into, KeyTable& keys,
                                              PadButtonTable& pad) {
    into = Settings{};
    keys = defaultKeyTable();
    pad = defaultPadButtons;
    std::vector<SettingsWarning> warnings;
    Reading reading{&into, &keys, &pad, &warnings, {}, {}, ""};
    int line = 0;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        takeLine(reading, text.substr(start, end - start), ++line);
        start = end + 1;
    }
    settlePadControls(reading);
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const SettingsWarning& a, const SettingsWarning& b) { return a.line < b.line; });
    return warnings;
}

bool readSettings(const std::string& path, Settings& into, KeyTable& keys, PadButtonTable& pad) {
    into = Settings{};
    keys = defaultKeyTable();
    pad = defaultPadButtons;
    std::ifstream file(path, std::ios::binary);
    if (!file) return access(path.c_str(), F_OK) != 0;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return false;
    for (const SettingsWarning& warning : readSettingsText(text, into, keys, pad))
        reportProblem("%s line %d: %s; that setting keeps its default", path.c_str(), warning.line,
                      warning.what.c_str());
    return true;
}

std::string defaultSettingsText() {
    std::string text =
        "# Hold the Line settings. The game reads this file and never writes over it.\n"
        "# A line that cannot be read is told on stderr and that setting keeps its default.\n"
        "\n"
        "[keys]\n"
        "# The keys of each console button, by SDL's key names, separated by commas\n"
        "# (the comma key itself is \"comma\"). A button named here loses its other keys.\n";
    for (const ButtonName& entry : buttonNames) {
        std::string keys;
        for (const KeyBinding& binding : defaultKeyButtons)
            if (binding.second == entry.button) keys += (keys.empty() ? "" : ", ") + keyText(binding.first);
        text += std::string(entry.name) + " = " + keys + "\n";
    }
    text +=
        "\n[pad]\n"
        "# The pad control of each button, by its number in SDL's game-controller layout:\n"
        "# A 0, B 1, X 2, Y 3, Back 4, Guide 5, Start 6, shoulders 9 and 10, d-pad 11 to 14.\n";
    for (const ButtonName& entry : buttonNames)
        for (const auto& [control, button] : defaultPadButtons)
            if (button == entry.button) text += std::string(entry.name) + " = " + std::to_string(control) + "\n";
    text +=
        "\n[window]\n"
        "# The window's size in whole times 320 x 240, 1 to 4; 0 picks the largest that fits.\n"
        "scale = 0\n"
        "# Start in full screen: yes or no (F11 switches while playing).\n"
        "fullscreen = no\n"
        "\n[sound]\n"
        "# The starting volume of music and effects, 0 to 128 (the volume keys move it by 4).\n"
        "# Without this line the game starts at full volume, as it always has.\n"
        "# volume = 64\n";
    return text;
}
