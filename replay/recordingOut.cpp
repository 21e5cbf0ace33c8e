// Where the recorder's bytes go: the file --record names, the memory a game
// is kept in (kept.cpp), or both, which hold the same bytes until the
// memory is closed. The CRC runs over every byte that went somewhere.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system.h"
#include "replay/file.h"
#include "replay/parts.h"

namespace {

FILE* output = nullptr;
bool memoryOpen = false;
uint32_t outputCrc = 0;

}  // namespace

bool openRecordingFile(const char* path) {
    output = std::fopen(path, "wb");
    if (!output) reportProblem("cannot record to %s: %s", path, std::strerror(errno));
    return output != nullptr;
}

void openRecordingMemory(size_t room) {
    startKeptBytes(room);
    memoryOpen = true;
}

bool recordingMemoryOpen() { return memoryOpen; }

void writeRecordingBytes(const unsigned char* bytes, size_t size) {
    const bool kept = memoryOpen && appendKeptBytes(bytes, size);
    if (output) {
        std::fwrite(bytes, 1, size, output);
        // A game that ends by a crash or a kill keeps what was played.
        std::fflush(output);
    } else if (!kept) {
        return;
    }
    outputCrc = replay::crc32(outputCrc, bytes, size);
}

uint32_t recordingCrc() { return outputCrc; }

// The last bytes go to memory alone: a file beside it goes on to the game's
// end, with its own.
void closeRecordingMemory(const unsigned char* last, size_t size) {
    if (memoryOpen && size > 0) appendKeptBytes(last, size);
    memoryOpen = false;
}

void closeRecordingFile() {
    if (output) std::fclose(output);
    output = nullptr;
}
