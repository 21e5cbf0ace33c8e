// Reading the text of the desktop player's settings file, line by line.
#include "platform/desktop/settings.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <vector>

#include "platform/desktop/settingsKeys.h"
#include "platform/desktop/settingsLine.h"
#include "platform/desktop/settingsNames.h"

// Turns the text of a settings file into settings, a key table and a pad table, with a warning for
// each line it refuses. Each line is read, given a code by its section and name, and applied under
// that code. Scale, full screen and volume take effect at once, while keys and pad controls are
// only collected, because whether they clash depends on lines still to come. They are settled
// after the last line, and the warnings are then sorted back into the file's order.
Settings settings;

namespace {

// Codes for "given before", so a setting given twice is told: the keys of
// each button by its number, its pad control 20 further on.
constexpr int padCode = buttonLimit, scaleCode = 2 * buttonLimit, fullScreenCode = scaleCode + 1,
              volumeCode = scaleCode + 2, codeLimit = scaleCode + 3;

struct PadGiven {
    int control = -1;  // -1: the file gives none
    int line = 0;
};

// What is carried from line to line during one reading. The pointers lead to the caller's objects
// and own nothing.
struct Reading {
    Settings* settings;
    // Holds the defaults while lines are read; padClash rebuilds it from padGiven afterwards.
    PadButtonTable* pad;
    std::vector<SettingsWarning>* warnings;
    std::array<int, codeLimit> seenLine{};  // where each setting was first given
    std::array<PadGiven, std::tuple_size<PadButtonTable>::value> padGiven{};  // by the pad table's entry
    KeyLines keyLines;
    // Stays in force until the next section line. It is empty before the first one, so a setting
    // placed there is unknown.
    std::string section;
};

void warn(Reading& r, int line, const std::string& what) { r.warnings->push_back({line, what}); }

bool setKeys(Reading& r, Button button, const char* value, int line) {
    const std::string problem = takeKeyList(r.keyLines, button, value, line);
    if (!problem.empty()) warn(r, line, problem);
    return problem.empty();
}

// A pad control is noted here and settled once the whole file is read, so
// that two buttons may trade their controls in either order.
bool setPadControl(Reading& r, Button button, const char* value, int line) {
    char* end = nullptr;
    const long control = std::strtol(value, &end, 10);
    // An empty value leaves end at the start, and trailing text as in 12x leaves it short of the
    // end; both are refused. A number too large for long comes back as the largest long and fails
    // the range.
    if (end == value || *end != '\0' || control < 0 || control > 31) {
        warn(r, line, std::string("not a pad button number (0 to 31): ") + value);
        return false;
    }
    // Only the button is compared, so the entry's index is the same whatever control it holds.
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
        // A button with no given control cannot give way, so the other one does; when both were
        // given, the later line loses.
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

// Both bounds are allowed. On false, `into` is untouched, which is how a refused setting keeps its
// default.
bool setNumber(const char* value, int low, int high, int& into) {
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    if (end == value || *end != '\0' || number < low || number > high) return false;
    into = static_cast<int>(number);
    return true;
}

// Words match in either case. The comma stores the answer and then returns true for "understood",
// which is not the answer itself.
bool setYesNo(const char* value, bool& into) {
    if (strcasecmp(value, "yes") == 0 || strcasecmp(value, "true") == 0 || std::strcmp(value, "1") == 0)
        return into = true, true;
    if (strcasecmp(value, "no") == 0 || strcasecmp(value, "false") == 0 || std::strcmp(value, "0") == 0)
        return into = false, true;
    return false;
}

// One number for each setting, used as the index into seenLine, so a button has separate codes
// under [keys] and [pad]; -1 is a setting the file cannot have.
int codeOf(const std::string& section, const std::string& name) {
    const bool keys = section == "keys", pad = section == "pad";
    const ButtonName* button = buttonNamed(name.c_str());
    if ((keys || pad) && button) return (pad ? padCode : 0) + button->button;
    if (section == "window" && name == "scale") return scaleCode;
    if (section == "window" && name == "fullscreen") return fullScreenCode;
    if (section == "sound" && name == "volume") return volumeCode;
    return -1;
}

// The codes are ordered keys, pad, then the single settings, so two comparisons pick the first two
// groups. There the name is known to be a button's, since codeOf gave the code.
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
    // Only an accepted line counts as given: after a refused scale = 9, a later scale = 2 still
    // holds.
    if (applySetting(r, code, name, value.c_str(), line)) r.seenLine[code] = line;
}

void takeLine(Reading& r, const std::string& text, int line) {
    const SettingsLine read = readSettingsLine(text, line == 1);
    switch (read.kind) {
        case SettingsLine::Kind::nothing:
            break;
        case SettingsLine::Kind::section:
            // Any name is accepted here; under an unknown section each setting draws its own
            // warning.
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

std::vector<SettingsWarning> readSettingsText(const std::string& text, Settings& into, KeyTable& keys,
                                              PadButtonTable& pad) {
    into = Settings{};
    keys = defaultKeyTable();
    pad = defaultPadButtons;
    std::vector<SettingsWarning> warnings;
    Reading reading{&into, &pad, &warnings, {}, {}, {}, ""};
    int line = 0;
    for (size_t start = 0; start < text.size();) {
        // A last line without a newline ends at the text's end, and a final newline starts no
        // further line. Empty lines are still counted, so the numbers match the file.
        const size_t end = std::min(text.find('\n', start), text.size());
        takeLine(reading, text.substr(start, end - start), ++line);
        start = end + 1;
    }
    settleKeys(reading.keyLines, keys, warnings);
    settlePadControls(reading);
    // Settling adds its warnings after those of the reading, and not by line. A stable sort keeps
    // warnings for the same line in the order they were found.
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const SettingsWarning& a, const SettingsWarning& b) { return a.line < b.line; });
    return warnings;
}
