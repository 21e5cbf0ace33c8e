// The desktop player's settings file and the window's scale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>
#include <string>

#include "platform/desktop/settings.h"
#include "platform/desktop/window.h"
#include "platform/sdl/keymap.h"

namespace {

namespace fs = std::filesystem;

// Feeds settings text to the reader, either from a file through readSettings or directly through
// readSettingsText, and checks the settings, the key and pad tables and the warnings that come
// back. SettingsFolder points XDG_CONFIG_HOME at a fresh temporary folder, and the tests that use
// a file write it at settingsPath() before reading it. Two tables of cases cover files with at
// most one warning and files with several; the single tests after them look at the key and pad
// tables as a whole, such as trades between buttons and room for many keys. The last part checks
// the window scale picked for a desktop's size.
struct SettingsCase {
    const char* name;
    std::string file;
    // A file that sets neither gives scale 0, which fits the desktop, and volume -1.
    int scale, volume;
    bool fullScreen;
    SDLKey fireKey;          // a key that must be fire
    SDLKey notFireKey;       // a key that must not be fire (SDLK_UNKNOWN: none checked)
    int padFire;             // the pad control that fires
    const char* warning;     // a piece of the one warning printed, or "" for none
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

// The pointer leads into the caller's table and is good only as long as that table is; null means
// the key is bound to nothing. The first entry for a key wins.
const Button* bound(const KeyTable& keys, SDLKey key) {
    for (const KeyBinding& binding : keys)
        if (binding.first == key) return &binding.second;
    return nullptr;
}

class SettingsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/holdtheline-settings-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

// The same fixture serves the table of cases and the single tests further down. Those run without
// a parameter and must not call GetParam.
class SettingsFile : public SettingsFolder, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsFile, GivesTheseSettingsAndWarnings) {
    const SettingsCase& c = GetParam();
    fs::create_directories(fs::path(settingsPath()).parent_path());
    // Binary mode and a std::string put each byte in the file as the case gives it, including a
    // zero byte in the middle.
    std::ofstream(settingsPath(), std::ios::binary) << c.file;
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    // A bad line is no failed read: the result is true for every case here, and trouble shows only
    // in the warning.
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.windowScale, c.scale);
    EXPECT_EQ(read.volume, c.volume);
    EXPECT_EQ(read.fullScreen, c.fullScreen);
    ASSERT_NE(bound(keys, c.fireKey), nullptr);
    EXPECT_EQ(*bound(keys, c.fireKey), buttonX);
    // A key missing from the table passes just like one bound to another button, since neither
    // fires.
    if (c.notFireKey != SDLK_UNKNOWN) EXPECT_TRUE(!bound(keys, c.notFireKey) || *bound(keys, c.notFireKey) != buttonX);
    // No case expects -1, so a pad table in which nothing fires fails the comparison.
    int padFire = -1;
    for (const auto& [control, button] : pad)
        if (button == buttonX) padFire = control;
    EXPECT_EQ(padFire, c.padFire);
    if (*c.warning == '\0') {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_NE(said.find(c.warning), std::string::npos) << said;
        // One newline means one message, so a bad line that sets off a second complaint fails.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

// A line with one bad part is dropped whole: fire = f, nosuchkey does not bind f, and fire keeps
// the space bar. Of two lines for one setting the first stays, so f fires and g does not, and a
// key claimed twice stays with the button that named it first. A scale of 9 falls back to 0.
// BinaryBytes passes its length, 19 bytes for the good lines and 7 for the bad one, because a
// string built from the bare literal would end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFile,
    ::testing::Values(
        SettingsCase{"Empty", "", 0, -1, false, SDLK_SPACE, SDLK_UNKNOWN, 0, ""},
        SettingsCase{"Good", "[keys]\nfire = f, left ctrl\n[pad]\nfire = 2\n[window]\nscale = 2\nfullscreen = yes\n"
                             "[sound]\nvolume = 40\n",
                     2, 40, true, SDLK_f, SDLK_SPACE, 2, ""},
        SettingsCase{"KeyTakenFromAnotherButton", "[keys]\nfire = b\n", 0, -1, false, SDLK_b, SDLK_SPACE, 0, ""},
        SettingsCase{"UnknownKeyName", "[keys]\nfire = f, nosuchkey\n", 0, -1, false, SDLK_SPACE, SDLK_f, 0,
                     "line 2: no such key: nosuchkey"},
        SettingsCase{"UnknownButton", "[keys]\nshoot = f\n", 0, -1, false, SDLK_SPACE, SDLK_f, 0,
                     "line 2: unknown setting [keys] shoot"},
        SettingsCase{"BadScale", "[window]\nscale = 9\n", 0, -1, false, SDLK_SPACE, SDLK_UNKNOWN, 0,
                     "line 2: the scale is 0 (fit the desktop) to 4, not 9"},
        SettingsCase{"DuplicateSetting", "[keys]\nfire = f\nfire = g\n", 0, -1, false, SDLK_f, SDLK_g, 0,
                     "line 3: fire was already given on line 2"},
        SettingsCase{"SameKeyForTwoButtons", "[keys]\nfire = f\nartillery = f\n", 0, -1, false, SDLK_f, SDLK_UNKNOWN, 0,
                     "line 3: f is already given to another button"},
        SettingsCase{"VeryLongLine", "[window]\nscale = 2\n[keys]\nfire = " + std::string(5000, 'x') + "\n", 2, -1,
                     false, SDLK_SPACE, SDLK_UNKNOWN, 0, "line 4: the line is too long"},
        SettingsCase{"BinaryBytes", std::string("[window]\nscale = 3\n\x01\x02\xff\x00zz\n", 26), 3, -1, false,
                     SDLK_SPACE, SDLK_UNKNOWN, 0, "line 3: the line is not text"},
        SettingsCase{"NotASetting", "[window]\nscale 3\n", 0, -1, false, SDLK_SPACE, SDLK_UNKNOWN, 0, "line 2: not a setting"},
        SettingsCase{"BadPadNumber", "[pad]\nfire = A\n", 0, -1, false, SDLK_SPACE, SDLK_UNKNOWN, 0,
                     "line 2: not a pad button number"}),
    [](const ::testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

// Files with several bad lines: each is told once, in the file's order,
// and the good lines around them still count.
struct WarningsCase {
    const char* name;
    std::string file;
    std::vector<std::string> warnings;  // a piece of each line printed, in order
};

void PrintTo(const WarningsCase& c, std::ostream* os) { *os << c.name; }

class SettingsWarnings : public SettingsFolder, public ::testing::WithParamInterface<WarningsCase> {};

// A newline at the end adds no empty line, and an empty text gives no lines at all, so the number
// of lines is the number of messages.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST_P(SettingsWarnings, TellEveryBadLineInOrder) {
    fs::create_directories(fs::path(settingsPath()).parent_path());
    std::ofstream(settingsPath(), std::ios::binary) << GetParam().file;
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    const std::vector<std::string> said = linesOf(testing::internal::GetCapturedStderr());
    // The counts have to agree before the loop uses one index for both lists; the lines are
    // printed on failure to show which one is extra or absent.
    ASSERT_EQ(said.size(), GetParam().warnings.size()) << testing::PrintToString(said);
    for (size_t i = 0; i < said.size(); ++i) {
        // With a start position of 0, rfind can match only at the very beginning, so this tests
        // for a prefix.
        EXPECT_EQ(said[i].rfind("holdtheline: " + settingsPath() + " ", 0), 0u) << said[i];
        EXPECT_NE(said[i].find(GetParam().warnings[i]), std::string::npos) << said[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, SettingsWarnings,
    ::testing::Values(
        WarningsCase{"SeveralLinesThatAreNoSettings", "[keys]\nfire\nup\n[window]\nscale\nscale = 2\n",
                     {"line 2: not a setting", "line 3: not a setting", "line 5: not a setting"}},
        WarningsCase{"UnreadableLinesAmongOthers",
                     "[window]\nscale = 9\n" + std::string(300, 'x') + "\nnot a setting\n" +
                         std::string("\x01\n", 2) + "volume = 3\n",
                     {"line 2: the scale is", "line 3: the line is too long", "line 4: not a setting",
                      "line 5: the line is not text", "line 6: unknown setting [window] volume"}},
        WarningsCase{"AnIndentedLineContinuesNothing", "[keys]\nfire = f\n  g\n", {"line 3: not a setting"}},
        WarningsCase{"ASectionWithoutItsBracket", "[keys\nfire = f\n[window]\nscale = 5\n",
                     {"line 1: a section has no closing ]", "line 2: unknown setting [] fire",
                      "line 4: the scale is 0 (fit the desktop) to 4, not 5"}},
        WarningsCase{"APadControlGivenTwice", "[pad]\nfire = 2\nartillery = 2\nstart = 0\n",
                     {"line 3: pad button 2 is already given to fire on line 2"}},
        WarningsCase{"APadControlThatIsAnotherButtonsDefault", "[pad]\nstart = 3\nfire = 1\n",
                     {"line 3: pad button 1 is artillery's unless [pad] gives artillery another"}},
        WarningsCase{"KeysThatLeaveAnotherButtonWithNone", "[keys]\nfire = b, left alt\n",
                     {"line 2: artillery would be left with no key unless [keys] gives artillery others"}},
        WarningsCase{"TwoLinesThatTogetherLeaveAButtonWithNone", "[keys]\nfire = b\nstart = left alt\nup = w\n",
                     {"line 3: artillery would be left with no key unless [keys] gives artillery others"}},
        WarningsCase{"AButtonGivenOtherKeysLaterLetsItsOwnGo", "[keys]\nfire = b, left alt\nartillery = a\n", {}}),
    [](const ::testing::TestParamInfo<WarningsCase>& info) { return std::string(info.param.name); });

// Indented settings, comments after a blank and ;, and a byte-order mark all
// read as they always have.
TEST_F(SettingsFile, KeepsTheFormatOfEveryGoodFile) {
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    const auto warnings = readSettingsText(
        "\xef\xbb\xbf; a comment\r\n[keys]\r\n  fire = f ; the F key\r\n\tartillery: =\r\n# another\n"
        "[window]\nscale=3;not a comment\nscale = 2\n[sound]\n   volume = 40   ;\n",
        read, keys, pad);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].line, 7);
    EXPECT_EQ(warnings[0].what, "the scale is 0 (fit the desktop) to 4, not 3;not a comment")
        << "a ; right after the value is part of it";
    EXPECT_EQ(read.windowScale, 2);
    EXPECT_EQ(read.volume, 40);
    ASSERT_NE(bound(keys, SDLK_f), nullptr);
    EXPECT_EQ(*bound(keys, SDLK_f), buttonX);
    ASSERT_NE(bound(keys, SDLK_EQUALS), nullptr);
    EXPECT_EQ(*bound(keys, SDLK_EQUALS), buttonB);
}

// The table runs from control to button, and this looks it up the other way round; -1 means that
// no control gives the button.
int padControlOf(const PadButtonTable& pad, Button button) {
    for (const auto& [control, mapped] : pad)
        if (mapped == button) return control;
    return -1;
}

// Two buttons trade their pad controls, in either order of the lines; a
// control that would leave another button with none is refused.
TEST_F(SettingsFile, PadControlsAreTradedButNeverShared) {
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    // Read line by line, the first file would put fire on 1 while artillery still had it. Both
    // orders must end with fire on 1 and artillery on 0, so a clash can be judged only once the
    // whole section is known.
    for (const char* file : {"[pad]\nfire = 1\nartillery = 0\n", "[pad]\nartillery = 0\nfire = 1\n"}) {
        EXPECT_TRUE(readSettingsText(file, read, keys, pad).empty()) << file;
        EXPECT_EQ(padControlOf(pad, buttonX), 1) << file;
        EXPECT_EQ(padControlOf(pad, buttonB), 0) << file;
    }
    // Without the line for artillery the same request is refused. The table still holds the trade
    // from the loop, so finding the defaults in it also shows that each reading starts afresh and
    // does not build on the last.
    const auto warnings = readSettingsText("[pad]\nfire = 1\n", read, keys, pad);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].line, 2);
    EXPECT_EQ(pad, defaultPadButtons) << "fire keeps A and the artillery B";
}

// A line that would leave another button without a key gives way: the other
// button keeps its keys and the line's own button its defaults; the lines
// that leave every button a key still count.
TEST_F(SettingsFile, NoButtonIsLeftWithoutAKey) {
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    // Fire takes b, which leaves artillery with left alt. Start asks for that too, is refused and
    // keeps Return, and up still gets w from the line after: one warning in all.
    EXPECT_EQ(readSettingsText("[keys]\nfire = b\nstart = left alt\nup = w\n", read, keys, pad).size(), 1u);
    const std::pair<SDLKey, Button> expected[] = {
        {SDLK_b, buttonX}, {SDLK_LALT, buttonB}, {SDLK_RETURN, buttonStart}, {SDLK_w, buttonUp}};
    for (const auto& [key, button] : expected) {
        ASSERT_NE(bound(keys, key), nullptr) << SDL_GetKeyName(key);
        EXPECT_EQ(*bound(keys, key), button) << SDL_GetKeyName(key);
    }
    EXPECT_EQ(bound(keys, SDLK_SPACE), nullptr) << "fire has only the key its line gives";
    // With a key of its own from the last line, artillery can give up both b and left alt, so the
    // same request by fire now passes in silence.
    EXPECT_TRUE(readSettingsText("[keys]\nfire = b, left alt\nartillery = a\n", read, keys, pad).empty());
    ASSERT_NE(bound(keys, SDLK_LALT), nullptr);
    EXPECT_EQ(*bound(keys, SDLK_LALT), buttonX);
    ASSERT_NE(bound(keys, SDLK_a), nullptr);
    EXPECT_EQ(*bound(keys, SDLK_a), buttonB);
}

// Keys that no button has by default, in an order to hand them out.
std::vector<SDLKey> spareKeys() {
    std::vector<SDLKey> spare;
    const auto add = [&spare](int first, int last) {
        // The counter is an int because an enum has no increment of its own. Each range relies on
        // SDL 1.2 numbering those keys in a row, and the ranges must not overlap, or one key would
        // be handed out twice and clash with itself.
        for (int key = first; key <= last; ++key)
            if (std::none_of(defaultKeyButtons.begin(), defaultKeyButtons.end(),
                             [key](const KeyBinding& binding) { return binding.first == key; }))
                spare.push_back(static_cast<SDLKey>(key));
    };
    add(SDLK_a, SDLK_z);
    add(SDLK_0, SDLK_9);
    add(SDLK_F1, SDLK_F10);
    add(SDLK_INSERT, SDLK_PAGEDOWN);
    add(SDLK_NUMLOCK, SDLK_COMPOSE);
    add(SDLK_KP0, SDLK_KP_EQUALS);
    return spare;
}

// Eight keys for each of the eight directions, on top of every other
// button's defaults: every one of them is bound to its direction, and the
// other buttons keep their keys (START its Return).
TEST_F(SettingsFile, EveryKeyAFileCanNameHasRoom) {
    const std::pair<const char*, Button> directions[] = {
        {"up", buttonUp},           {"down", buttonDown},          {"left", buttonLeft},
        {"right", buttonRight},     {"up_left", buttonUpLeft},     {"up_right", buttonUpRight},
        {"down_left", buttonDownLeft}, {"down_right", buttonDownRight}};
    const std::vector<SDLKey> spare = spareKeys();
    // Checked here because the loop below indexes spare without looking at its size.
    ASSERT_GE(spare.size(), 8u * keysPerButton);
    std::string file = "[keys]\n";
    std::vector<KeyBinding> expected;
    for (const auto& [name, button] : directions) {
        file += std::string(name) + " =";
        for (int i = 0; i < keysPerButton; ++i) {
            // The list of expected bindings grows by one for each key, so its size is also the
            // index of the next unused spare key.
            const SDLKey key = spare[expected.size()];
            // The file names each key as SDL does, so the reader has to turn every name written
            // here back into the same key.
            file += std::string(i ? ", " : " ") + SDL_GetKeyName(key);
            expected.push_back({key, button});
        }
        file += "\n";
    }
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    EXPECT_TRUE(readSettingsText(file, read, keys, pad).empty()) << file;
    for (const auto& [key, button] : expected) {
        ASSERT_NE(bound(keys, key), nullptr) << SDL_GetKeyName(key);
        EXPECT_EQ(*bound(keys, key), button) << SDL_GetKeyName(key);
    }
    for (const KeyBinding& binding : defaultKeyButtons) {
        const bool direction = std::any_of(std::begin(directions), std::end(directions),
                                           [&binding](const auto& d) { return d.second == binding.second; });
        // The line for a direction replaces that button's default keys, so only the other buttons
        // can be held to theirs.
        if (direction) continue;
        ASSERT_NE(bound(keys, binding.first), nullptr) << SDL_GetKeyName(binding.first);
        EXPECT_EQ(*bound(keys, binding.first), binding.second) << SDL_GetKeyName(binding.first);
    }
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaults) {
    Settings read;
    // Set away from the default, so the -1 expected below has to come from the reader.
    read.volume = 99;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read.volume, -1);
    EXPECT_EQ(pad, defaultPadButtons);
    ASSERT_NE(bound(keys, SDLK_RETURN), nullptr);
    EXPECT_EQ(*bound(keys, SDLK_RETURN), buttonStart);
}

// What --write-settings writes reads back as the defaults, without a warning.
TEST_F(SettingsFile, TheWrittenDefaultsReadBackAsTheDefaults) {
    fs::create_directories(fs::path(settingsPath()).parent_path());
    // The text goes through a real file, so the path the player's own copy takes is the one tried.
    std::ofstream(settingsPath()) << defaultSettingsText();
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    // This is the check that counts for the format: readSettings also returns true for a file with
    // bad lines, and only a silent stderr shows that each line was accepted.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read.windowScale, 0);
    EXPECT_EQ(pad, defaultPadButtons);
    for (const KeyBinding& binding : defaultKeyButtons) {
        ASSERT_NE(bound(keys, binding.first), nullptr) << SDL_GetKeyName(binding.first);
        EXPECT_EQ(*bound(keys, binding.first), binding.second) << SDL_GetKeyName(binding.first);
    }
}

// The first two are the desktop's size, chosen is the scale from the settings with 0 for none, and
// scale is the answer expected.
struct ScaleCase {
    int width, height, chosen, scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " chosen " << c.chosen; }

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, IsTheLargestThatFits) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(windowScale(c.width, c.height, c.chosen), c.scale);
}

// Height can decide over width: 1366 by 768 gives 2, while 1280 by 800, narrower but taller, gives
// 3. The fitted scale has a floor and a ceiling: 0 by 0 still gives 1, and 3840 by 2160 gives the
// same 4 as 1920 by 1080. A chosen scale is taken even where the fit differs, so 640 by 480 gives
// 3 when 3 is chosen, though 1 is what fits.
INSTANTIATE_TEST_SUITE_P(Desktops, WindowScale,
                         ::testing::Values(ScaleCase{640, 480, 0, 1}, ScaleCase{1366, 768, 0, 2},
                                           ScaleCase{1366, 741, 0, 2}, ScaleCase{1920, 1080, 0, 4},
                                           ScaleCase{1920, 1040, 0, 4}, ScaleCase{1280, 800, 0, 3},
                                           ScaleCase{3840, 2160, 0, 4}, ScaleCase{0, 0, 0, 1},
                                           // the player's own choice from the settings wins
                                           ScaleCase{640, 480, 3, 3}, ScaleCase{3840, 2160, 1, 1}));

// The player's SDL12COMPAT_WINDOW_SCALING is theirs; without it, the scale that fits.
TEST(WindowScaleChoice, LeavesThePlayersOwnScaleAlone) {
    // Cleared first, since a value already in the environment would be left alone and nothing
    // would be chosen.
    unsetenv("SDL12COMPAT_WINDOW_SCALING");
    chooseWindowScale(1366, 768);
    ASSERT_NE(std::getenv("SDL12COMPAT_WINDOW_SCALING"), nullptr);
    EXPECT_STREQ(std::getenv("SDL12COMPAT_WINDOW_SCALING"), "2");
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 1);
    // A desktop of this size fits 4, so a 1 still in place shows that the player's value was not
    // overwritten.
    chooseWindowScale(3840, 2160);
    EXPECT_STREQ(std::getenv("SDL12COMPAT_WINDOW_SCALING"), "1");
    unsetenv("SDL12COMPAT_WINDOW_SCALING");
}

}  // namespace
