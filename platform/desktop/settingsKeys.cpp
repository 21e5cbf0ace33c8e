// The [keys] section of the settings file.
#include "platform/desktop/settingsKeys.h"

#include <algorithm>
#include <sstream>

#include "platform/desktop/settingsNames.h"

namespace {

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

bool lists(const KeysGiven& given, SDLKey key) {
    return std::find(given.keys.begin(), given.keys.begin() + given.count, key) != given.keys.begin() + given.count;
}

// The given keys of one button replace its own and any other use of them.
void putInForce(const KeysGiven& given, KeyTable& keys) {
    for (KeyBinding& binding : keys)
        if (binding.second == given.button || lists(given, binding.first)) binding.first = SDLK_UNKNOWN;
    // The table has room for every key a file can give (see keymap.h).
    for (int i = 0; i < given.count; ++i)
        for (KeyBinding& binding : keys)
            if (binding.first == SDLK_UNKNOWN) {
                binding = {given.keys[i], given.button};
                break;
            }
}

bool hasKey(const KeyTable& keys, Button button) {
    return std::any_of(keys.begin(), keys.end(), [button](const KeyBinding& binding) {
        return binding.first != SDLK_UNKNOWN && binding.second == button;
    });
}

// A button the lines in force leave without a key, or nullptr.
const ButtonName* buttonLeftWithout(const KeyTable& keys) {
    for (const ButtonName& entry : buttonNames)
        if (!hasKey(keys, entry.button)) return &entry;
    return nullptr;
}

// The last line that took one of the button's default keys: a button given
// keys of its own always keeps them, so only such a line can leave it bare.
int lastTaking(const KeyLines& lines, Button button) {
    for (int i = lines.count - 1; i >= 0; --i)
        for (const KeyBinding& binding : defaultKeyButtons)
            if (binding.second == button && lists(lines.given[i], binding.first)) return i;
    return -1;
}

}  // namespace

std::string takeKeyList(KeyLines& lines, Button button, const char* value, int line) {
    KeysGiven given{button, {}, 0, line};
    std::string problem;
    const bool good = eachListed(value, [&](const std::string& name) {
        const SDLKey key = keyNamed(name);
        if (key == SDLK_UNKNOWN) return problem = "no such key: " + name, false;
        if (lists(given, key)) return true;
        if (given.count == keysPerButton) return problem = "more keys than a button takes", false;
        for (int i = 0; i < lines.count; ++i)
            if (lines.given[i].button != button && lists(lines.given[i], key))
                return problem = name + " is already given to another button", false;
        given.keys[given.count++] = key;
        return true;
    });
    if (!good) return problem.empty() ? "no key named" : problem;
    lines.given[lines.count++] = given;
    return "";
}

void settleKeys(KeyLines& lines, KeyTable& keys, std::vector<SettingsWarning>& warnings) {
    for (;;) {
        keys = defaultKeyTable();
        for (int i = 0; i < lines.count; ++i) putInForce(lines.given[i], keys);
        const ButtonName* bare = buttonLeftWithout(keys);
        const int culprit = bare ? lastTaking(lines, bare->button) : -1;
        if (culprit < 0) return;
        const std::string owner = bare->name;
        warnings.push_back({lines.given[culprit].line,
                            owner + " would be left with no key unless [keys] gives " + owner + " others"});
        std::copy(lines.given.begin() + culprit + 1, lines.given.begin() + lines.count, lines.given.begin() + culprit);
        --lines.count;
    }
}
