#include "shell/bestScore.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "battle/state.h"
#include "platform/platform.h"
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
    const StoredBest stored = bestScoreLoaded ? StoredBest::read : readStoredBest();
    if (stored == StoredBest::unreadable) return;
    // A device's first best counts, 0 included; after it only a higher one.
    const bool newBest = stored == StoredBest::missing || battle.totalScore > bestScore;
    const int32_t best = battle.totalScore >= bestScore ? battle.totalScore : bestScore;
    const std::string path = bestScorePath();
    const std::string temporary = path + ".new";
    unsigned char bytes[bestScoreBytes];
    encode(best, bytes);
    const FilePiece piece{bytes, bestScoreBytes};
    switch (replaceDurably(path, temporary, &piece, 1)) {
        case Replaced::notWritten: return reportSaveFailure(temporary);
        case Replaced::notRenamed: return reportSaveFailure(path);
        case Replaced::done: break;
    }
    bestScore = best;
    if (newBest) keepBestGame();
}
