// The built game program run as a player would run it, headless.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/files.h"
#include "support/fonts.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
    int status;
    std::string out, said;  // stdout and stderr
    std::vector<std::string> leftFiles;
};

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh, empty folder of the test's own.
fs::path scratch(const std::string& name) {
    const fs::path dir = fs::temp_directory_path() / ("holdtheline-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs `binary` (the built game unless another is named) in a fresh, empty
// working folder, without HTL_DATA_DIR unless the environment sets it, and
// stops it with SIGINT after `seconds` when it has not ended by then; the
// status is the one the game itself ended with. Returns its output and what
// the folder holds afterwards. A cross build runs the game through its
// emulator.
GameRun runGame(const std::string& environment, const std::string& arguments = "", int seconds = 6,
                const std::string& binary = HTL_GAME_BINARY) {
    const fs::path dir = scratch("run");
    const fs::path out = dir.string() + ".out", said = dir.string() + ".err";
    const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR XDG_DATA_HOME='" + dir.string() +
                                "/data' XDG_CONFIG_HOME='" + dir.string() + "/config' " + environment + " timeout --preserve-status -s INT " +
                                std::to_string(seconds) + " " + HTL_EMULATOR + " '" + binary + "' " + arguments + " >'" + out.string() +
                                "' 2>'" + said.string() + "'";
    const int raw = std::system(command.c_str());
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(said), {}};
    for (const auto& entry : fs::directory_iterator(dir)) run.leftFiles.push_back(entry.path().filename().string());
    fs::remove_all(dir);
    fs::remove(out);
    fs::remove(said);
    return run;
}

constexpr const char* headless = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy";

TEST(GameProgram, ExitsWithOneWhenTheScreenCannotOpenAndSaysWhy) {
    const GameRun run = runGame("SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy", "", 10);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.said.rfind("holdtheline: cannot open the 320x240 screen: ", 0), 0u) << run.said;
    EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
}

// Started from an empty folder, the game finds its font and music beside the
// built program, reaches its title menu and waits there; Ctrl-C (SIGINT) then
// ends it cleanly with status 0, having said nothing and left nothing behind.
TEST(GameProgram, StartsFromAnyFolderSilentlyAndEndsCleanlyOnInterrupt) {
    const GameRun run = runGame(headless);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, "");
    EXPECT_TRUE(run.leftFiles.empty()) << "the game created " << run.leftFiles.front();
}

// No sound device: one line says so and the game plays on to its menu.
TEST(GameProgram, PlaysWithoutASoundDevice) {
    const GameRun run = runGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=no-such-driver");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said.rfind("holdtheline: no sound device (", 0), 0u) << run.said;
    EXPECT_NE(run.said.find("the game plays without sound\n"), std::string::npos) << run.said;
    EXPECT_EQ(std::count(run.said.begin(), run.said.end(), '\n'), 1) << run.said;
}

// A program that has no data anywhere near it still reaches its menu; it
// says once for the font and once for the music where it looked.
TEST(GameProgram, RunsWithoutFontOrMusicAndSaysWhereItLooked) {
    const fs::path lonely = scratch("lonely");
    fs::copy_file(HTL_GAME_BINARY, lonely / "holdtheline");
    const GameRun run = runGame(headless, "", 3, (lonely / "holdtheline").string());
    fs::remove_all(lonely);
    EXPECT_EQ(run.status, 0);
    const std::string places = "(looked in ., " + lonely.string() + "/../share/holdtheline, " + lonely.string() + "/run)";
    EXPECT_EQ(run.said, "holdtheline: comic.ttf not found " + places + "; playing without it\n" +
                            "holdtheline: music/pista2.ogg not found " + places + "; playing without it\n");
}

TEST(GameProgram, LooksFirstInTheFolderThePlayerNames) {
    const fs::path lonely = scratch("lonely-named");
    fs::copy_file(HTL_GAME_BINARY, lonely / "holdtheline");
    const GameRun run = runGame(std::string(headless) + " HTL_DATA_DIR='" + HTL_SOURCE_DIR + "/data'", "", 3,
                                (lonely / "holdtheline").string());
    fs::remove_all(lonely);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, "");
}

// A comic.ttf whose glyphs are hundreds of pixels large is left unused, as a
// missing one would be: the game reaches its menu and says why in one line.
TEST(GameProgram, DropsAFontTooLargeForTheScreenAndSaysSo) {
    const fs::path data = scratch("huge-font");
    ASSERT_TRUE(testing_support::writeFile((data / "comic.ttf").string(), testing_support::fontWithHugeGlyphs()));
    const GameRun run = runGame(std::string(headless) + " HTL_DATA_DIR='" + data.string() + "'");
    fs::remove_all(data);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.said, "holdtheline: comic.ttf draws its digits larger than the screen; its texts are left out\n");
}

struct CommandLineCase {
    const char* name;
    const char* arguments;
    int status;
    const char* outStarts;   // what stdout begins with
    const char* saidStarts;  // what stderr begins with
};

void PrintTo(const CommandLineCase& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLine, AnswersAndLeaves) {
    const CommandLineCase& c = GetParam();
    const GameRun run = runGame(headless, c.arguments, 10);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out.rfind(c.outStarts, 0), 0u) << run.out;
    EXPECT_EQ(run.said.rfind(c.saidStarts, 0), 0u) << run.said;
}

INSTANTIATE_TEST_SUITE_P(
    Options, CommandLine,
    ::testing::Values(CommandLineCase{"Help", "--help", 0, "usage: holdtheline", ""},
                      CommandLineCase{"Version", "--version", 0, "holdtheline 1.", ""},
                      CommandLineCase{"UnknownOption", "--fly", 2, "",
                                      "holdtheline: unknown option '--fly'\nusage: holdtheline"},
                      CommandLineCase{"StrayArgument", "mission4", 2, "", "holdtheline: unknown option 'mission4'"},
                      CommandLineCase{"RecordedGameWithoutFile", "--play", 2, "",
                                      "holdtheline: a recorded game's FILE is missing\nusage: holdtheline"},
                      CommandLineCase{"TwoRecordedGames", "--timedemo a.htlgame --record b.htlgame", 2, "",
                                      "holdtheline: only one recorded game at a time\nusage: holdtheline"}),
    [](const ::testing::TestParamInfo<CommandLineCase>& info) { return std::string(info.param.name); });

// The defaults are written where the game reads them, once: a file that is
// there already is the player's and is left alone.
TEST(CommandLineSettings, WritesTheDefaultsOnlyWhereThereIsNoFile) {
    const fs::path config = scratch("config");
    const std::string environment = std::string(headless) + " XDG_CONFIG_HOME='" + config.string() + "'";
    const GameRun first = runGame(environment, "--write-settings", 10);
    EXPECT_EQ(first.status, 0) << first.said;
    const std::string written = contents(config / "holdtheline/settings.ini");
    EXPECT_NE(written.find("[keys]"), std::string::npos);
    const GameRun second = runGame(environment, "--write-settings", 10);
    EXPECT_EQ(second.status, 1);
    EXPECT_NE(second.said.find("already exists"), std::string::npos) << second.said;
    EXPECT_EQ(contents(config / "holdtheline/settings.ini"), written);
    fs::remove_all(config);
}

TEST(CommandLineHelp, NamesTheControlsAndWhereTheBestScoreIs) {
    const GameRun run = runGame(headless, "--help", 10);
    for (const char* needed : {"--version", "--record", "--play", "--timedemo", "Space", "Return", "F11", "artillery",
                               "XDG_DATA_HOME", "HTL_DATA_DIR"})
        EXPECT_NE(run.out.find(needed), std::string::npos) << needed;
}

}  // namespace
