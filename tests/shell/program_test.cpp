// The built game program run as a player would run it, headless.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Runs the game in a fresh, empty working directory; returns its exit status
// (after `timeout` stops it, the status the game itself ended with) and what the directory holds afterwards.
struct GameRun {
    int status;
    std::vector<std::string> leftFiles;
};

GameRun runGame(const std::string& environment, const std::string& timeoutOptions) {
    const fs::path dir = fs::temp_directory_path() / ("holdtheline-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = "cd '" + dir.string() + "' && " + environment + " timeout --preserve-status " + timeoutOptions + " '" +
                                HTL_GAME_BINARY + "' >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}};
    for (const auto& entry : fs::directory_iterator(dir)) run.leftFiles.push_back(entry.path().filename().string());
    fs::remove_all(dir);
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
}

}  // namespace
