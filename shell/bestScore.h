// The best total kill score, kept between runs in the four-byte file
// "partida": one signed 32-bit little-endian number. The handheld keeps it
// in the working directory; a desktop in the player's data folder (see
// bestScorePath), taking over once the value of a "partida" in the working
// directory that an older version left there.
#pragma once

#include <cstdint>

// The best total as last read or saved.
extern int32_t bestScore;

// True once the file has been read since the program started.
extern bool bestScoreLoaded;

// As the program starts: nothing read, nothing saved.
void forgetBestScore();

// The highest total any save of this program's game has been asked to keep,
// whether or not it was written (a game played back or checked writes
// nothing): what the file would hold after the game on a device that had
// none. 0 before the first save.
int32_t earnedBestTotal();

// Reads the file into bestScore. A missing, unreadable or short file leaves
// bestScore as it was; a game checked by its rules alone reads nothing.
void loadBestScore();

// Reads the file again and stores the larger of it and totalScore, which
// bestScore becomes, holding a lock ("partida.lock" beside it) from the read
// to the rename, so that another copy of the game running at once never
// writes a lower best over a higher one it saved meanwhile; without the lock
// (a read-only folder...) the save goes on all the same. The new file is
// written beside the old one, under a name of this process, and renamed over
// it, so a crash or a full disk never leaves a half-written file nor loses
// the stored best; a save that fails changes nothing, and the next one tries
// again. A file that exists but could not be read is never replaced: its
// best is not known, and writing over it could lower it.
void saveBestScore();
