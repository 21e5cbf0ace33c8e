#include "shell/bestScore.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/state.h"
#include "platform/files.h"
#include "platform/system.h"
#include "replay/replay.h"
#include "shell/bestGame.h"
#include "shell/check.h"
#include "shell/durableFile.h"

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

void reportSaveFailure(const std::string& path) {
    reportProblem("cannot save the best score to %s: %s", path.c_str(), std::strerror(errno));
}

// Reads `path` into bestScore.
StoredBest readFrom(const std::string& path) {
    FILE* file = std::fopen(path.c_str(), "rb");
    // A file in the place of its folder leaves no room for it either.
    if (!file) return errno == ENOENT || errno == ENOTDIR ? StoredBest::missing : StoredBest::unreadable;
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

// What is stored now against the total, written back as the larger; true
// when that is a new best: a total higher than the stored one, or the
// device's first, 0 included. A stored best is never compared against the
// start value 0, nor lowered, and one that could not be read is never
// written over.
bool storeTheLarger(const std::string& path) {
    const StoredBest stored = readStoredBest();
    if (stored == StoredBest::unreadable) return false;
    const bool newBest = stored == StoredBest::missing || battle.totalScore > bestScore;
    const int32_t best = battle.totalScore >= bestScore ? battle.totalScore : bestScore;
    const std::string temporary = temporaryBeside(path);
    unsigned char bytes[bestScoreBytes];
    encode(best, bytes);
    const FilePiece piece{bytes, bestScoreBytes};
    switch (replaceDurably(path, temporary, &piece, 1)) {
        case Replaced::notWritten: reportSaveFailure(temporary); return false;
        case Replaced::notRenamed: reportSaveFailure(path); return false;
        case Replaced::done: break;
    }
    bestScore = best;
    return newBest;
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
    // Another copy of the game may have saved a higher best since this one
    // read it: the file is read again and replaced while no other copy can.
    // Without the lock (a read-only folder...) the save goes on, as the best
    // is worth more than the lock.
    const std::string path = bestScorePath();
    const int lock = holdLock(path + ".lock");
    const bool newBest = storeTheLarger(path);
    releaseLock(lock);
    if (newBest) keepBestGame();
}
