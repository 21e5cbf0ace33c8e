// The built game program run as a player would run it, headless.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/files.h"
#include "support/fonts.h"

namespace {

namespace fs = std::filesystem;

// Runs the game in a fresh working directory holding `files`; returns its
// exit status (after `timeout` stops it, the status the game itself ended
// with), what it wrote to stderr, and what files it added to the directory.
struct GameRun {
    int status;
    std::string errors;
    std::vector<std::string> leftFiles;
};

struct PlacedFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

GameRun runGame(const std::string& environment, const std::string& timeoutOptions,
                const std::vector<PlacedFile>& files = {}) {
    const fs::path dir = fs::temp_directory_path() / ("holdtheline-run-" + std::to_string(::getpid()));
    const fs::path errors = dir.string() + ".stderr";
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const PlacedFile& file : files) EXPECT_TRUE(testing_support::writeFile((dir / file.name).string(), file.bytes));
    const std::string command = "cd '" + dir.string() + "' && " + environment + " timeout --preserve-status " + timeoutOptions + " '" +
                                HTL_GAME_BINARY + "' >/dev/null 2>'" + errors.string() + "'";
    const int raw = std::system(command.c_str());
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}, {}};
    const std::vector<uint8_t> said = testing_support::readFile(errors.string());
    run.errors.assign(said.begin(), said.end());
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        bool placed = false;
        for (const PlacedFile& file : files) placed = placed || file.name == name;
        if (!placed) run.leftFiles.push_back(name);
    }
    fs::remove_all(dir);
    fs::remove(errors);
    return run;
}

TEST(GameProgram, ExitsWithOneWhenTheScreenCannotOpen) {
    EXPECT_EQ(runGame("SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy", "10").status, 1);
}

// Without comic.ttf and music/pista2.ogg the game still reaches its title
// menu and waits there; Ctrl-C (SIGINT) then ends it cleanly with status 0.
TEST(GameProgram, RunsWithoutFontOrMusicAndEndsCleanlyOnInterrupt) {
    const GameRun run = runGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "-s INT 3");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.leftFiles.empty()) << "the game created " << run.leftFiles.front();
    EXPECT_EQ(run.errors, "");
}

// A comic.ttf whose glyphs are hundreds of pixels large is left unused, as a
// missing one would be: the game reaches its menu and says why in one line.
TEST(GameProgram, DropsAFontTooLargeForTheScreenAndSaysSo) {
    const GameRun run = runGame("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "-s INT 3",
                                {{"comic.ttf", testing_support::fontWithHugeGlyphs()}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_NE(run.errors.find("comic.ttf"), std::string::npos) << run.errors;
}

}  // namespace
