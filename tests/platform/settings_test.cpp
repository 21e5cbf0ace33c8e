// The desktop player's settings file and the window's scale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/desktop/settings.h"
#include "platform/desktop/window.h"
#include "platform/sdl/keymap.h"

namespace {

namespace fs = std::filesystem;

struct SettingsCase {
    const char* name;
    std::string file;
    int scale, volume;
    bool fullScreen;
    SDLKey fireKey;          // a key that must be fire
    SDLKey notFireKey;       // a key that must not be fire (SDLK_UNKNOWN: none checked)
    int padFire;             // the pad control that fires
    const char* warning;     // a piece of the one warning printed, or "" for none
};

void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

const Button* bound(const KeyTable& keys, SDLKey key) {
    for (const KeyBinding& binding : keys)
        if (binding.first == key) return &binding.second;
    return nullptr;
}

class SettingsFile : public ::testing::TestWithParam<SettingsCase> {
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

TEST_P(SettingsFile, GivesTheseSettingsAndWarnings) {
    const SettingsCase& c = GetParam();
    fs::create_directories(fs::path(settingsPath()).parent_path());
    std::ofstream(settingsPath(), std::ios::binary) << c.file;
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(read.windowScale, c.scale);
    EXPECT_EQ(read.volume, c.volume);
    EXPECT_EQ(read.fullScreen, c.fullScreen);
    ASSERT_NE(bound(keys, c.fireKey), nullptr);
    EXPECT_EQ(*bound(keys, c.fireKey), buttonX);
    if (c.notFireKey != SDLK_UNKNOWN) EXPECT_TRUE(!bound(keys, c.notFireKey) || *bound(keys, c.notFireKey) != buttonX);
    int padFire = -1;
    for (const auto& [control, button] : pad)
        if (button == buttonX) padFire = control;
    EXPECT_EQ(padFire, c.padFire);
    if (*c.warning == '\0') {
        EXPECT_EQ(said, "");
    } else {
        EXPECT_NE(said.find(c.warning), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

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

TEST_F(SettingsFile, AMissingFileGivesTheDefaults) {
    Settings read;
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
    std::ofstream(settingsPath()) << defaultSettingsText();
    Settings read;
    KeyTable keys{};
    PadButtonTable pad{};
    testing::internal::CaptureStderr();
    EXPECT_TRUE(readSettings(settingsPath(), read, keys, pad));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read.windowScale, 0);
    EXPECT_EQ(pad, defaultPadButtons);
    for (const KeyBinding& binding : defaultKeyButtons) {
        ASSERT_NE(bound(keys, binding.first), nullptr) << SDL_GetKeyName(binding.first);
        EXPECT_EQ(*bound(keys, binding.first), binding.second) << SDL_GetKeyName(binding.first);
    }
}

struct ScaleCase {
    int width, height, chosen, scale;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.width << "x" << c.height << " chosen " << c.chosen; }

class WindowScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(WindowScale, IsTheLargestThatFits) {
    const ScaleCase& c = GetParam();
    EXPECT_EQ(windowScale(c.width, c.height, c.chosen), c.scale);
}

INSTANTIATE_TEST_SUITE_P(Desktops, WindowScale,
                         ::testing::Values(ScaleCase{640, 480, 0, 1}, ScaleCase{1366, 768, 0, 2},
                                           ScaleCase{1366, 741, 0, 2}, ScaleCase{1920, 1080, 0, 4},
                                           ScaleCase{1920, 1040, 0, 4}, ScaleCase{1280, 800, 0, 3},
                                           ScaleCase{3840, 2160, 0, 4}, ScaleCase{0, 0, 0, 1},
                                           // the player's own choice from the settings wins
                                           ScaleCase{640, 480, 3, 3}, ScaleCase{3840, 2160, 1, 1}));

// The player's SDL12COMPAT_WINDOW_SCALING is theirs; without it, the scale that fits.
TEST(WindowScaleChoice, LeavesThePlayersOwnScaleAlone) {
    unsetenv("SDL12COMPAT_WINDOW_SCALING");
    chooseWindowScale(1366, 768);
    ASSERT_NE(std::getenv("SDL12COMPAT_WINDOW_SCALING"), nullptr);
    EXPECT_STREQ(std::getenv("SDL12COMPAT_WINDOW_SCALING"), "2");
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 1);
    chooseWindowScale(3840, 2160);
    EXPECT_STREQ(std::getenv("SDL12COMPAT_WINDOW_SCALING"), "1");
    unsetenv("SDL12COMPAT_WINDOW_SCALING");
}

}  // namespace
