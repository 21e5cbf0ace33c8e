// The built game program run as a player would run it, headless.
#pragma once

#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int status;  // the exit status, -1 when it did not exit
    std::vector<std::string> leftFiles;
};

// Runs the game in a fresh, empty working directory under `timeout` with
// `timeoutOptions`, after the environment assignments in `environment`;
// returns its exit status (with --preserve-status, the game's own) and what
// the directory holds afterwards. A cross build runs the game through its
// emulator.
GameRun runGameProgram(const std::string& environment, const std::string& timeoutOptions);

}  // namespace testing_support
