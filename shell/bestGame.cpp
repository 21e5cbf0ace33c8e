#include "shell/bestGame.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/files.h"
#include "platform/system.h"
#include "replay/kept.h"
#include "shell/durableFile.h"

namespace {

bool toldTooLong = false;

// Why the kept best game may not be written over (null when it may: it is
// missing, or a file that reads). Opened without waiting, so that a FIFO in
// its place is refused at once.
const char* whyNotReplaced(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return errno == ENOENT ? nullptr : std::strerror(errno);
    struct stat status{};
    const char* problem = ::fstat(file, &status) != 0 ? std::strerror(errno) : nullptr;
    if (!problem && S_ISDIR(status.st_mode)) problem = std::strerror(EISDIR);
    if (!problem && !S_ISREG(status.st_mode)) problem = "it is not a file but a device, a pipe or a socket";
    unsigned char first = 0;
    if (!problem && ::read(file, &first, 1) < 0) problem = std::strerror(errno);
    ::close(file);
    return problem;
}

void writeBestGame(const RecordingCopy* copy) {
    if (!copy) return;  // no game is kept in this build or run
    if (copy->cutShort) {
        if (!toldTooLong)
            reportProblem("this game is too long to keep whole: its best score is saved, but not the game behind it");
        toldTooLong = true;
        return;
    }
    const std::string path = bestGamePath();
    if (const char* problem = whyNotReplaced(path)) {
        reportProblem("cannot read the best game in %s (%s); it is left as it is", path.c_str(), problem);
        return;
    }
    const FilePiece pieces[] = {{copy->recorded, copy->recordedSize}, {copy->closing, copy->closingSize}};
    const std::string temporary = temporaryBeside(path);
    const Replaced replaced = replaceDurably(path, temporary, pieces, 2);
    if (replaced != Replaced::done)
        reportProblem("cannot keep the best game in %s: %s",
                      (replaced == Replaced::notWritten ? temporary : path).c_str(), std::strerror(errno));
}

}  // namespace

std::string bestGamePath() { return folderOf(bestScorePath()) + "/best.htlgame"; }

void keepBestGame() { askForRecordingCopy(writeBestGame); }
