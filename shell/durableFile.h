// Files the game keeps for the player (the best score, the best game),
// written whole or not at all: a new file is written beside the old one,
// made sure to be on disk, and renamed over it, so that a crash or a full
// disk never leaves a half-written file nor loses the old one.
#pragma once

#include <cstddef>
#include <string>

// The folder a path is in ("." for a bare name).
std::string folderOf(const std::string& path);

// The folders leading to `folder`, made private to the player where missing.
void makeFolders(const std::string& folder);

// A name beside `path` for its new file, that of this process: two copies
// of the game running at once never write the same one.
std::string temporaryBeside(const std::string& path);

// Waits until no other copy of the game holds the lock at `lockPath` (made
// private to the player where missing, its folder too), and holds it; the
// descriptor to let go of, or -1 when it could not be taken (a read-only
// folder, a folder in its place, a file system without locks).
int holdLock(const std::string& lockPath);

// Lets go of a lock holdLock took; -1 does nothing.
void releaseLock(int descriptor);

// One run of bytes of the file, written one after the other.
struct FilePiece {
    const unsigned char* bytes;
    size_t size;
};

// What replacing a file came to: written and renamed over the old one; or
// the temporary file could not be written (it is removed again), or not
// renamed over the old one (the old one is left as it was). errno says why.
enum class Replaced { done, notWritten, notRenamed };

// `path` replaced by the pieces, through `temporary` beside it, the folder
// made first; the file and the folder synced to disk.
Replaced replaceDurably(const std::string& path, const std::string& temporary, const FilePiece* pieces,
                        size_t count);
