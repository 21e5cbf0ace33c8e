// The recorded game's file, as its bytes lie: the header, the records and
// the trailer. Reading and writing them are replay/file.h's.
//
//   header   "HTLGAME" 0x1a, format version (u16), the game's version (u8
//            length and its characters), the seed (u32)
//   records  one tag byte, then its fields; counts are unsigned LEB128
//   trailer  'Z', totalScore, score (i32), frames, passes, state checksum
//            (u32), CRC-32 of every byte before it (u32)
// Fixed-width numbers are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace replay {

constexpr unsigned char magic[8] = {'H', 'T', 'L', 'G', 'A', 'M', 'E', 0x1a};
// Version 1's checkpoints hash a fixed list of the state's numbers; from
// version 2 on they hash the battle's whole state.
constexpr uint16_t formatVersion = 2;
constexpr int gameVersionSize = 32;
// Every this many mission frames the game's state checksum is recorded, so a
// playback that goes astray can say where.
constexpr uint32_t checkpointInterval = 32;
// The longest record, trailer included, in bytes.
constexpr int longestRecord = 25;
// The trailer: its tag, five numbers and the CRC, four bytes each.
constexpr size_t trailerSize = 1 + 6 * 4;
static_assert(trailerSize <= longestRecord);
// Console buttons and event types a record may name.
constexpr int buttonLimit = 32;

// 1 when a held record's mask holds the button down, else 0.
constexpr int maskHolds(uint32_t mask, int button) {
    return button >= 0 && button < buttonLimit && (mask >> button & 1u) ? 1 : 0;
}

enum class Tag : unsigned char {
    event = 'E',        // taken by a pass: key = the pass
    waitedEvent = 'W',  // taken by a screen that waited for it: key = the pass, value = ms waited
    held = 'H',         // buttons held from this frame on: key = the frame, value = the mask
    touch = 'T',        // the pen sample from this read on: key = the read
    touchDevice = 'O',  // the touch panel opened: type = 0 none, 1 a panel
    pointer = 'P',      // the mouse's move the crosshair took: key = the frame, point = x, y
    checkpoint = 'C',   // key = the frame, value = the state checksum
    quit = 'Q',         // a quit request in this pass: key = the pass
    trailer = 'Z',
};

// The tags a record may have: every tag but the trailer's.
constexpr std::array<Tag, 8> recordTags{Tag::event, Tag::waitedEvent, Tag::held,       Tag::touch,
                                        Tag::touchDevice, Tag::pointer, Tag::checkpoint, Tag::quit};

constexpr bool isRecordTag(unsigned char tag) {
    for (Tag known : recordTags)
        if (tag == static_cast<unsigned char>(known)) return true;
    return false;
}

struct Record {
    Tag tag;
    uint32_t key;
    unsigned char type;    // event: 1 down, 0 up; touch device: its kind
    unsigned char button;  // event: the console button
    uint32_t value;
    uint16_t pen[3];    // touch: pressure, x, y
    uint16_t point[2];  // pointer: x, y in screen pixels
};

struct Trailer {
    int32_t totalScore;
    int32_t score;
    uint32_t frames;
    uint32_t passes;
    uint32_t checksum;
};

struct Header {
    uint16_t version;
    char gameVersion[gameVersionSize + 1];
    uint32_t seed;
    size_t recordsStart;  // offset of the first record
};

// CRC-32 (IEEE), continued from `crc` (0 to start): the trailer's check of
// every byte before it.
uint32_t crc32(uint32_t crc, const unsigned char* data, size_t size);

}  // namespace replay
