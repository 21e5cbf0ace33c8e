// Finding the desktop player's settings file and taking its bytes off the
// disk: only a regular file is read, and only so much of it, since a folder,
// a pipe or a device in its place would abort, block or never end the read.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/desktop/settings.h"
#include "platform/system.h"

namespace {

// The written defaults are about 2 KB; a file a player writes by hand stays
// far below this.
constexpr size_t largestSettingsFile = 64 * 1024;

struct Opened {
    int descriptor = -1;
    std::string problem;  // why it cannot be read; empty when it can
};

// Why a file of this kind is not read, or "" for a regular file.
const char* kindProblem(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a pipe, not a file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a file";
    if (S_ISSOCK(mode)) return "it is a socket, not a file";
    return "it is not a regular file";
}

// Opening a pipe for reading waits for a writer; without blocking, it opens
// at once and is told apart by its kind like any other.
Opened openRegular(const std::string& path) {
    Opened opened;
    opened.descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened.descriptor < 0) {
        // No file is no settings; a link left pointing at nothing is the
        // player's settings gone astray.
        struct stat link {};
        if (errno != ENOENT)
            opened.problem = std::strerror(errno);
        else if (lstat(path.c_str(), &link) == 0)
            opened.problem = "it is a link to a file that does not exist";
        return opened;
    }
    struct stat status {};
    if (fstat(opened.descriptor, &status) != 0)
        opened.problem = std::strerror(errno);
    else
        opened.problem = kindProblem(status.st_mode);
    return opened;
}

// The whole file, up to the bound; a problem when reading fails or the file
// is longer. The file may grow while it is read, so the bound is on the
// bytes read, not on its size when opened.
std::string readAll(int descriptor, std::string& text) {
    char chunk[4096];
    for (;;) {
        const ssize_t got = read(descriptor, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::strerror(errno);
        if (got == 0) return "";
        if (text.size() + static_cast<size_t>(got) > largestSettingsFile)
            return "it is larger than " + std::to_string(largestSettingsFile / 1024) + " KB";
        text.append(chunk, static_cast<size_t>(got));
    }
}

}  // namespace

std::string settingsPath() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/holdtheline/settings.ini";
    const char* home = std::getenv("HOME");
    return std::string(home && home[0] == '/' ? home : ".") + "/.config/holdtheline/settings.ini";
}

bool readSettings(const std::string& path, Settings& into, KeyTable& keys, PadButtonTable& pad) {
    into = Settings{};
    keys = defaultKeyTable();
    pad = defaultPadButtons;
    const Opened opened = openRegular(path);
    std::string text, problem = opened.problem;
    if (opened.descriptor >= 0 && problem.empty()) problem = readAll(opened.descriptor, text);
    if (opened.descriptor >= 0) close(opened.descriptor);
    if (!problem.empty()) {
        reportProblem("cannot read the settings in %s (%s); the game plays with the default settings", path.c_str(),
                      problem.c_str());
        return false;
    }
    for (const SettingsWarning& warning : readSettingsText(text, into, keys, pad))
        reportProblem("%s line %d: %s; that setting keeps its default", path.c_str(), warning.line,
                      warning.what.c_str());
    return true;
}
