// A recorded game's file read whole, for playing back or checking.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "replay/start.h"

const char* readRecordingFile(const char* path, std::vector<unsigned char>& recording) {
    const int file = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (file < 0) return std::strerror(errno);
    struct stat status{};
    const char* problem = ::fstat(file, &status) != 0 ? std::strerror(errno) : nullptr;
    if (!problem && S_ISDIR(status.st_mode)) problem = std::strerror(EISDIR);
    if (!problem && !S_ISREG(status.st_mode)) problem = "it is not a file but a device, a pipe or a socket";
    unsigned char block[4096];
    for (ssize_t got; !problem && (got = ::read(file, block, sizeof block)) != 0;) {
        if (got < 0 && errno != EINTR) problem = std::strerror(errno);
        if (got > 0) recording.insert(recording.end(), block, block + got);
    }
    ::close(file);
    return problem;
}
