/*
 * Runs the built game through the shell in an emptied directory, then collects its exit status and
 * the names of what it left there.
 */
#include "support/game_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace testing_support {

GameRun runGameProgram(const std::string& environment, const std::string& timeoutOptions) {
    namespace fs = std::filesystem;
    // The process id keeps test programs running side by side out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("holdtheline-run-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string command = "cd '" + dir.string() + "' && " + environment + " timeout --preserve-status " +
                                timeoutOptions + " " + HTL_EMULATOR + " '" + HTL_GAME_BINARY + "' >/dev/null 2>&1";
    const int raw = std::system(command.c_str());
    // The shell returns the status of its last command, timeout, or that of cd if the directory
    // cannot be entered.
    GameRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, {}};
    for (const auto& entry : fs::directory_iterator(dir)) run.leftFiles.push_back(entry.path().filename().string());
    fs::remove_all(dir);
    return run;
}

}  // namespace testing_support
