// Reading the desktop player's settings file with libinih.
#include "platform/desktop/settings.h"

#include <SDL.h>
#include <ini.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <strings.h>
#include <unistd.h>

#include "platform/platform.h"

Settings settings;

namespace {

struct ButtonName {
    const char* name;
    Button button;
};

// The names the file gives the console's buttons, in the file's order.
constexpr std::array<ButtonName, 14> buttonNames{{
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

struct Reading {
    Settings* settings;
    KeyTable* keys;
    PadButtonTable* pad;
    std::array<int, 64> seenLine;  // where each setting was first given, by a small code
    // The text and the line that libinih has been handed last: Debian's
    // build does not pass line numbers to the handler, so the reader counts.
    const char* rest;
    int line;
};

// libinih's line reader over the text in memory.
char* nextLine(char* into, int size, void* stream) {
    Reading& r = *static_cast<Reading*>(stream);
    if (*r.rest == '\0') return nullptr;
    int length = 0;
    while (r.rest[length] != '\0' && r.rest[length] != '\n' && length < size - 2) ++length;
    std::memcpy(into, r.rest, static_cast<size_t>(length));
    r.rest += length;
    if (*r.rest == '\n') into[length++] = *r.rest++;
    into[length] = '\0';
    ++r.line;
    return into;
}

void warn(int line, const std::string& what) {
    reportProblem("%s line %d: %s; that setting keeps its default", settingsPath().c_str(), line, what.c_str());
}

// Replaces the button's keys by the listed ones.
bool setKeys(Reading& r, Button button, const char* value, int line) {
    std::array<SDLKey, 8> listed{};
    int count = 0;
    std::string bad;
    const bool good = eachListed(value, [&](const std::string& name) {
        const SDLKey key = keyNamed(name);
        if (key == SDLK_UNKNOWN) return bad = "no such key: " + name, false;
        if (count == static_cast<int>(listed.size())) return bad = "more keys than a button takes", false;
        for (const KeyBinding& binding : *r.keys)
            if (binding.first == key && binding.second != button && binding.first != SDLK_UNKNOWN &&
                r.seenLine[binding.second] != 0)
                return bad = name + " is already given to another button", false;
        listed[count++] = key;
        return true;
    });
    if (!good) {
        warn(line, bad.empty() ? "no key named" : bad);
        return false;
    }
    // The button's old keys go, and so does any default use of the new ones.
    const auto listedEnd = listed.begin() + count;
    for (KeyBinding& binding : *r.keys)
        if (binding.second == button || std::find(listed.begin(), listedEnd, binding.first) != listedEnd)
            binding.first = SDLK_UNKNOWN;
    for (int i = 0; i < count; ++i)
        for (KeyBinding& binding : *r.keys)
            if (binding.first == SDLK_UNKNOWN) {
                binding = {listed[i], button};
                break;
            }
    return true;
}

bool setPadControl(Reading& r, Button button, const char* value, int line) {
    char* end = nullptr;
    const long control = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || control < 0 || control > 31) {
        warn(line, std::string("not a pad button number (0 to 31): ") + value);
        return false;
    }
    bool found = false;
    for (auto& entry : *r.pad)
        if (entry.second == button) entry.first = static_cast<int>(control), found = true;
    if (!found) warn(line, "this button has no pad control");
    return found;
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

// Codes for "given before", so a setting given twice is told.
constexpr int padCode = 20, scaleCode = 40, fullScreenCode = 41, volumeCode = 42;

int handle(void* user, const char* section, const char* name, const char* value) {
    Reading& r = *static_cast<Reading*>(user);
    const int line = r.line;
    const bool keys = std::strcmp(section, "keys") == 0, pad = std::strcmp(section, "pad") == 0;
    const ButtonName* button = buttonNamed(name);
    int code = -1;
    if ((keys || pad) && button) code = (pad ? padCode : 0) + button->button;
    else if (std::strcmp(section, "window") == 0 && std::strcmp(name, "scale") == 0) code = scaleCode;
    else if (std::strcmp(section, "window") == 0 && std::strcmp(name, "fullscreen") == 0) code = fullScreenCode;
    else if (std::strcmp(section, "sound") == 0 && std::strcmp(name, "volume") == 0) code = volumeCode;
    if (code < 0) {
        warn(line, std::string("unknown setting [") + section + "] " + name);
        return 1;
    }
    if (r.seenLine[code] != 0) {
        warn(line, std::string(name) + " was already given on line " + std::to_string(r.seenLine[code]));
        return 1;
    }
    bool good = true;
    if (code < padCode) good = setKeys(r, button->button, value, line);
    else if (code < scaleCode) good = setPadControl(r, button->button, value, line);
    else if (code == scaleCode && !setNumber(value, 0, 4, r.settings->windowScale))
        warn(line, std::string("the scale is 0 (fit the desktop) to 4, not ") + value), good = false;
    else if (code == fullScreenCode && !setYesNo(value, r.settings->fullScreen))
        warn(line, std::string("fullscreen is yes or no, not ") + value), good = false;
    else if (code == volumeCode && !setNumber(value, 0, 128, r.settings->volume))
        warn(line, std::string("the volume is 0 to 128, not ") + value), good = false;
    if (good) r.seenLine[code] = line;
    return 1;
}

// inih reads at most 200 bytes of a line and stops at a NUL: such lines are
// told and blanked first, so that every other line keeps its number.
std::string blankUnreadableLines(const std::string& text) {
    std::string out;
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        bool binary = false;
        for (unsigned char c : line) binary = binary || (c < 0x20 && c != '\t' && c != '\r') || c == 0x7f;
        if (line.size() >= 199) warn(number, "the line is too long"), line.clear();
        else if (binary) warn(number, "the line is not text"), line.clear();
        out += line + "\n";
    }
    return out;
}

}  // namespace

std::string settingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/holdtheline/settings.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] == '/' ? home : ".") + "/.config/holdtheline/settings.ini";
}

bool readSettings(const std::string& path, Settings& into, KeyTable& keys, PadButtonTable& pad) {
    into = Settings{};
    keys = defaultKeyTable();
    pad = defaultPadButtons;
    std::ifstream file(path, std::ios::binary);
    if (!file) return access(path.c_str(), F_OK) != 0;
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad()) return false;
    const std::string readable = blankUnreadableLines(text);
    Reading reading{&into, &keys, &pad, {}, readable.c_str(), 0};
    const int error = ini_parse_stream(nextLine, &reading, handle, &reading);
    if (error > 0) warn(error, "not a setting (a line is \"name = value\" under a [section])");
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
