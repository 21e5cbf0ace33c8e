// The handheld game from start to end: nothing but the menu's lower entry
// ends it, and the end hands the machine to the launcher.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "shell/startup.h"
#include "support/console.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// SIGINT becomes a quit event, which the handheld drops: the game is still
// at its title menu when `timeout` gives up and kills it (128 + SIGKILL).
TEST(HandheldProgram, InterruptDoesNotEndIt) {
    const auto run = testing_support::runGameProgram("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy", "-s INT -k 3 6");
    EXPECT_EQ(run.status, 128 + SIGKILL);
    EXPECT_TRUE(run.leftFiles.empty()) << "the game created " << run.leftFiles.front();
}

// The player's hand on the console, from SDL's timer thread while the game
// starts and runs: down and START for the menu's lower entry, again and
// again. A press the game misses while it loads a screen may land it in a
// run instead; X and START then start the mission and abandon it, back to
// the menu for another try. Only the lower entry ends the program.
constexpr std::array<Button, 4> handPresses{buttonDown, buttonStart, buttonX, buttonStart};

Uint32 pressTowardTheLowerEntry(Uint32 interval, void*) {
    static int step = 0;
    testing_support::setConsoleButton(handPresses[step / 2 % handPresses.size()], step % 2 == 0);
    ++step;
    return interval;
}

class LauncherHandOver : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/holdtheline-launch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "game");
        fs::create_directories(dir / "gp2x");
    }
    void TearDown() override { fs::remove_all(dir); }

    // A launcher that notes where it was started, as what and with how many
    // arguments, and ends with a status of its own.
    void installLauncher() {
        const fs::path launcher = dir / "gp2x" / "gp2xmenu";
        std::ofstream(launcher) << "#!/bin/sh\n{ pwd; echo \"$0\"; echo \"$#\"; } > started\nexit 42\n";
        fs::permissions(launcher, fs::perms::owner_all);
    }

    // The whole program, in a child process, as far as the launcher; its exit
    // status, or -1 when it did not end in time.
    int playToTheEnd() {
        const pid_t child = fork();
        if (child == 0) {
            if (chdir((dir / "game").c_str()) != 0) _exit(100);
            setenv("HTL_LAUNCHER_DIR", (dir / "gp2x").c_str(), 1);
            setenv("HTL_LAUNCHER", (dir / "gp2x" / "gp2xmenu").c_str(), 1);
            SDL_Init(SDL_INIT_TIMER);
            SDL_AddTimer(100, pressTowardTheLowerEntry, nullptr);
            _exit(runGame());
        }
        // The game starts in well under a minute, even under an emulator.
        for (int waited = 0; waited < 1200; ++waited) {
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            usleep(100000);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return -1;
    }

    fs::path dir;
};

TEST_F(LauncherHandOver, LowerMenuEntryReplacesTheGameWithTheLauncher) {
    installLauncher();
    EXPECT_EQ(playToTheEnd(), 42) << "the launcher's own status";
    std::ifstream noted(dir / "gp2x" / "started");
    std::string where, as, arguments;
    std::getline(noted, where);
    std::getline(noted, as);
    std::getline(noted, arguments);
    EXPECT_EQ(where, (dir / "gp2x").string()) << "started in its own directory";
    EXPECT_EQ(as, (dir / "gp2x" / "gp2xmenu").string()) << "its path as argument zero";
    EXPECT_EQ(arguments, "0");
}

TEST_F(LauncherHandOver, WithoutALauncherTheGameEndsWithZero) {
    EXPECT_EQ(playToTheEnd(), 0);
}

// The handheld prints nothing of its own: a screen that cannot open is only
// the exit status.
TEST(HandheldProgram, ExitsWithOneWhenTheScreenCannotOpen) {
    EXPECT_EQ(testing_support::runGameProgram("SDL_VIDEODRIVER=no-such-driver SDL_AUDIODRIVER=dummy", "10").status, 1);
}

}  // namespace
