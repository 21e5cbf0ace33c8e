#include "shell/durableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// A rename is only lasting once the folder holding the new name is on disk.
void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

// Writes the pieces to `path` and makes sure they reached the disk; a file
// it made but could not finish is removed again.
bool writeDurably(const std::string& path, const FilePiece* pieces, size_t count) {
    // An empty folder or a file left in the way by an earlier run goes first.
    std::remove(path.c_str());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = true;
    for (size_t i = 0; i < count; ++i)
        written = written && std::fwrite(pieces[i].bytes, 1, pieces[i].size, file) == pieces[i].size;
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (written) return true;
    const int error = errno;
    std::remove(path.c_str());
    errno = error;
    return false;
}

}  // namespace

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The data folder may not exist before the first save.
void makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

std::string temporaryBeside(const std::string& path) { return path + ".new-" + std::to_string(getpid()); }

int holdLock(const std::string& lockPath) {
#ifdef __EMSCRIPTEN__
    // A page is one copy of the game, and its flock does nothing: no lock
    // file is left in the browser's storage.
    (void)lockPath;
    return -1;
#else
    makeFolders(folderOf(lockPath));
    // Never waits on the open itself (a FIFO in its place); a folder there
    // cannot be opened for writing and so is never taken for the lock.
    const int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) return -1;
    int locked = flock(descriptor, LOCK_EX);
    while (locked != 0 && errno == EINTR) locked = flock(descriptor, LOCK_EX);
    if (locked == 0) return descriptor;
    close(descriptor);
    return -1;
#endif
}

void releaseLock(int descriptor) {
    // Closing the last descriptor of the open file lets go of its flock.
    if (descriptor >= 0) close(descriptor);
}

Replaced replaceDurably(const std::string& path, const std::string& temporary, const FilePiece* pieces,
                        size_t count) {
    makeFolders(folderOf(path));
    if (!writeDurably(temporary, pieces, count)) return Replaced::notWritten;
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        std::remove(temporary.c_str());
        errno = error;
        return Replaced::notRenamed;
    }
    syncFolder(folderOf(path));
    return Replaced::done;
}
