// The best total kill score, kept between runs in the four-byte file
// "partida" in the working directory: one signed 32-bit little-endian number.
#pragma once

constexpr const char* bestScoreFile = "partida";

// True once the file has been read since the program started.
extern bool bestScoreLoaded;

// Reads the file into bestScore. A missing, unreadable or short file leaves
// bestScore as it was.
void loadBestScore();

// Makes bestScore the larger of itself and totalScore and stores it. The new
// file is written beside the old one and renamed over it, so a crash or a
// full disk never leaves a half-written file nor loses the stored best; a
// save that fails changes nothing, and the next one tries again.
void saveBestScore();
