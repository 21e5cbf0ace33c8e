// The defaults written out as a settings file, each line with a comment.
#include <string>

#include "platform/desktop/settings.h"
#include "platform/desktop/settingsNames.h"

namespace {

// Builds the text of a settings file from the same tables the game takes its defaults from, so
// keys and pad controls cannot drift from them. Keys are gathered per button into one
// comma-separated list, in the table's order.
std::string keysOf(Button button) {
    std::string keys;
    for (const KeyBinding& binding : defaultKeyButtons)
        if (binding.second == button) keys += (keys.empty() ? "" : ", ") + keyText(binding.first);
    return keys;
}

}  // namespace

std::string defaultSettingsText() {
    std::string text =
        "# Hold the Line settings. The game reads this file and never writes over it.\n"
        "# A line that cannot be read is told on stderr and that setting keeps its default.\n"
        "\n"
        "[keys]\n"
        "# The keys of each console button, by SDL's key names, separated by commas\n"
        "# (the comma key itself is \"comma\"). A button named here loses its other keys.\n";
    for (const ButtonName& entry : buttonNames) text += std::string(entry.name) + " = " + keysOf(entry.button) + "\n";
    text +=
        "\n[pad]\n"
        "# The pad control of each button, by its number in SDL's game-controller layout:\n"
        "# A 0, B 1, X 2, Y 3, Back 4, Guide 5, Start 6, shoulders 9 and 10, d-pad 11 to 14.\n";
    // Going through the names first puts the pad lines in the same order as the key lines. A
    // button without a default control gets no line.
    for (const ButtonName& entry : buttonNames)
        for (const auto& [control, button] : defaultPadButtons)
            if (button == entry.button) text += std::string(entry.name) + " = " + std::to_string(control) + "\n";
    // These values are written by hand and must match the initial values in Settings. The volume
    // stays commented out because its default, -1, lies outside the 0 to 128 the reader accepts,
    // so only a missing line can stand for it.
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
