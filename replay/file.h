// The recorded game's file read and written (its layouts are in
// replay/records.h). Nothing here touches the game or a device, so the fuzz
// target can feed it anything.
#pragma once

#include <cstddef>
#include <cstdint>

#include "replay/records.h"

namespace replay {

enum class Problem { none, notARecording, newerVersion, truncated, damaged, noTrailer };

// What the whole file says, read once before anything is played.
struct Contents {
    Problem problem;
    Header header;
    Trailer trailer;
    size_t trailerStart;  // offset of the trailer's tag (or of the end)
    uint32_t lastFrame;   // the last frame any record names
    uint32_t lastPass;    // the last pass any event or quit record names
};

// Reading (fileReader.cpp).
Contents checkRecording(const unsigned char* data, size_t size);

// One sentence for the player.
const char* describe(Problem problem);

// Reads the record at `offset` and moves past it; false at the trailer or
// at bytes that are not a whole, well-formed record.
bool readRecord(const unsigned char* data, size_t size, size_t& offset, Record& record);

// Writing (fileWriter.cpp): each returns the number of bytes put at `out`.
// The header of format `version`: a recording written again keeps its own.
size_t encodeHeader(unsigned char* out, uint16_t version, const char* gameVersion, uint32_t seed);  // out: 48 bytes
size_t encodeRecord(const Record& record, unsigned char* out);                   // out: longestRecord
// The trailer, whose CRC continues `crc` (the CRC of every byte before it).
size_t encodeTrailer(const Trailer& trailer, uint32_t crc, unsigned char* out);

}  // namespace replay
