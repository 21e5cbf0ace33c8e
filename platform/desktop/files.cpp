// Where a desktop build finds its data and keeps the best score, so that the
// game runs from any folder, installed or straight from the build.
#include <limits.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "platform/system.h"

namespace {

std::string folderOfProgram() {
    char path[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) return "";
    const std::string program(path, static_cast<size_t>(length));
    return program.substr(0, program.rfind('/'));
}

// The places looked in, in order: the player's choice, the working folder
// (as on the handheld), the installed game's data beside its bin/ (or its
// games/, in the Debian package: /usr/share/holdtheline either way), and the
// run folder a build keeps beside the program.
constexpr int dataFolderCount = 4;

std::array<std::string, dataFolderCount> dataFolders() {
    const char* chosen = std::getenv("HTL_DATA_DIR");
    const std::string program = folderOfProgram();
    return {chosen && *chosen ? std::string(chosen) : std::string(), ".",
            program.empty() ? "" : program + "/../share/holdtheline", program.empty() ? "" : program + "/run"};
}

// XDG's data home: an absolute $XDG_DATA_HOME, else ~/.local/share; with
// neither, the working folder.
std::string dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/share";
    return "";
}

}  // namespace

std::string findDataFile(const char* name) {
    std::string looked;
    for (const std::string& folder : dataFolders()) {
        if (folder.empty()) continue;
        const std::string path = folder + "/" + name;
        if (access(path.c_str(), R_OK) == 0) return path;
        looked += (looked.empty() ? "" : ", ") + folder;
    }
    reportProblem("%s not found (looked in %s); playing without it", name, looked.c_str());
    return name;
}

std::string bestScorePath() {
    const std::string home = dataHome();
    return home.empty() ? "partida" : home + "/holdtheline/partida";
}

std::string oldBestScorePath() { return dataHome().empty() ? "" : "partida"; }
