#include "shell/bestScore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/state.h"
#include "platform/platform.h"
#include "replay/replay.h"
#include "shell/check.h"

int32_t bestScore = 0;
bool bestScoreLoaded = false;

namespace {

int32_t earnedBest = 0;
constexpr int bestScoreBytes = 4;

enum class StoredBest { missing, read, unreadable };

// Written byte by byte, so the file is the same on every host.
void encode(int32_t value, unsigned char bytes[bestScoreBytes]) {
    const uint32_t bits = static_cast<uint32_t>(value);
    for (int i = 0; i < bestScoreBytes; ++i) bytes[i] = static_cast<unsigned char>(bits >> (8 * i));
}

int32_t decode(const unsigned char bytes[bestScoreBytes]) {
    uint32_t bits = 0;
    for (int i = 0; i < bestScoreBytes; ++i) bits |= static_cast<uint32_t>(bytes[i]) << (8 * i);
    return static_cast<int32_t>(bits);
}

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The data folder may not exist before the first save; made private to
// the player, as such folders are.
void makeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1); ; slash = folder.find('/', slash + 1)) {
        mkdir(folder.substr(0, slash).c_str(), 0700);
        if (slash == std::string::npos) return;
    }
}

// A rename is only lasting once the folder holding the new name is on disk.
void syncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

void reportSaveFailure(const std::string& path) {
    reportProblem("cannot save the best score to %s: %s", path.c_str(), std::strerror(errno));
}

// Writes the value to `path` and makes sure it reached the disk; a file it
// made but could not finish is removed again.
bool writeDurably(const std::string& path, int32_t value) {
    // An empty folder or a file left in the way by an earlier run goes first.
    std::remove(path.c_str());
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    unsigned char bytes[bestScoreBytes];
    encode(value, bytes);
    bool written = std::fwrite(bytes, 1, bestScoreBytes, file) == bestScoreBytes;
    written = std::fflush(file) == 0 && written;
    written = fsync(fileno(file)) == 0 && written;
    written = std::fclose(file) == 0 && written;
    if (!written) std::remove(path.c_str());
    return written;
}

// Reads `path` into bestScore.
StoredBest readFrom(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return errno == ENOENT ? StoredBest::missing : StoredBest::unreadable;
    unsigned char bytes[bestScoreBytes];
    // One to three bytes hold no whole number: the value held is kept.
    const size_t got = std::fread(bytes, 1, bestScoreBytes, file);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    errno = error;
    if (failed) return StoredBest::unreadable;
    if (got == bestScoreBytes) bestScore = decode(bytes);
    bestScoreLoaded = true;
    return StoredBest::read;
}

// The stored best, or while its file does not exist yet, the one an older
// version kept in the working folder: that one is a bonus, and its troubles
// are not the player's concern.
StoredBest readStoredBest() {
    const std::string path = bestScorePath();
    const StoredBest found = readFrom(path);
    if (found == StoredBest::unreadable)
        reportProblem("cannot read the best score in %s (%s); it is left as it is", path.c_str(), std::strerror(errno));
    if (found != StoredBest::missing) return found;
    const std::string old = oldBestScorePath();
    return !old.empty() && readFrom(old) == StoredBest::read ? StoredBest::read : StoredBest::missing;
}

}  // namespace

void forgetBestScore() {
    bestScore = 0;
    bestScoreLoaded = false;
    earnedBest = 0;
}

int32_t earnedBestTotal() { return earnedBest; }

void loadBestScore() {
    if (!checkingByRules()) readStoredBest();
}

void saveBestScore() {
    if (battle.totalScore > earnedBest) earnedBest = battle.totalScore;
    // A recorded game played back is not the player's: their best stays.
    if (playingBack()) return;
    // A stored best is never compared against the start value 0, nor lowered,
    // and one that could not be read is never written over.
    if (!bestScoreLoaded && readStoredBest() == StoredBest::unreadable) return;
    const int32_t best = battle.totalScore >= bestScore ? battle.totalScore : bestScore;
    const std::string path = bestScorePath();
    const std::string temporary = path + ".new";
    makeFolders(folderOf(path));
    if (!writeDurably(temporary, best)) return reportSaveFailure(temporary);
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        reportSaveFailure(path);
        std::remove(temporary.c_str());
        return;
    }
    syncFolder(folderOf(path));
    bestScore = best;
}
