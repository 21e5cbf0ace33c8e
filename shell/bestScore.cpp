#include "shell/bestScore.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "shell/gameState.h"

bool bestScoreLoaded = false;

namespace {

constexpr int bestScoreBytes = 4;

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

// Writes the value to `path` and makes sure it reached the disk; a file it
// made but could not finish is removed again.
bool writeDurably(const std::string& path, int32_t value) {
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

}  // namespace

void loadBestScore() {
    FILE* file = std::fopen(bestScoreFile, "rb");
    if (!file) return;
    unsigned char bytes[bestScoreBytes];
    // One to three bytes hold no whole number: the value held is kept.
    if (std::fread(bytes, 1, bestScoreBytes, file) == bestScoreBytes) bestScore = decode(bytes);
    std::fclose(file);
    bestScoreLoaded = true;
}

void saveBestScore() {
    // A stored best is never compared against the start value 0, nor lowered.
    if (!bestScoreLoaded) loadBestScore();
    const int32_t best = totalScore >= bestScore ? totalScore : bestScore;
    const std::string temporary = std::string(bestScoreFile) + ".new";
    if (!writeDurably(temporary, best)) return;
    if (std::rename(temporary.c_str(), bestScoreFile) != 0) {
        std::remove(temporary.c_str());
        return;
    }
    bestScore = best;
}
