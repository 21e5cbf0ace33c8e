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

#include "platform/waiting.h"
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

// The player's hand on the console, on the menu's waits: down, then START
// for the lower entry, each let go at the next wait. Another wait would be
// for ever; the child ends with a status of its own instead.
constexpr std::array<Button, 2> handPresses{buttonDown, buttonStart};
constexpr int waitedPastTheLastPress = 101;
size_t handed = 0;

void pressTowardTheLowerEntry() {
    if (handed > 0) testing_support::setConsoleButton(handPresses[handed - 1], false);
    if (handed == handPresses.size()) _exit(waitedPastTheLastPress);
    testing_support::setConsoleButton(handPresses[handed++], true);
}

void handAtTheWaits(GameMoment moment) {
    if (moment == GameMoment::waiting) pressTowardTheLowerEntry();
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
    // status, or -1 when it did not end by itself.
    int playToTheEnd() {
        const pid_t child = fork();
        if (child == 0) {
            if (chdir((dir / "game").c_str()) != 0) _exit(100);
            setenv("HTL_LAUNCHER_DIR", (dir / "gp2x").c_str(), 1);
            setenv("HTL_LAUNCHER", (dir / "gp2x" / "gp2xmenu").c_str(), 1);
            setMomentHook(handAtTheWaits);
            _exit(runGame());
        }
        // The child ends at the latest when a screen waits once more than
        // the hand presses; anything else is for ctest's timeout.
        int status = 0;
        if (waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
