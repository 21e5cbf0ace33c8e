// Writing a recorded game's file, record by record as the game goes.
#include <cstring>

#include "replay/file.h"

namespace replay {

namespace {

// Lowest byte first, the order Cursor::fixed reads back: 0x1234 in two bytes goes out as 34 12.
// Returns the position after the last byte written.
unsigned char* putFixed(unsigned char* out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) *out++ = static_cast<unsigned char>(value >> (8 * i));
    return out;
}

// Seven bits a byte, lowest first, the top bit set while more follow: 300 becomes AC 02. Zero
// still takes one byte, and no needless zero byte ends a number, since Cursor::count refuses that.
unsigned char* putCount(unsigned char* out, uint32_t value) {
    do {
        const unsigned char low = value & 0x7f;
        value >>= 7;
        *out++ = static_cast<unsigned char>(value ? low | 0x80 : low);
    } while (value);
    return out;
}

}  // namespace

size_t encodeHeader(unsigned char* out, uint16_t version, const char* gameVersion, uint32_t seed) {
    unsigned char* at = out;
    std::memcpy(at, magic, sizeof magic);
    at += sizeof magic;
    at = putFixed(at, version, 2);
    size_t length = std::strlen(gameVersion);
    if (length > gameVersionSize) length = gameVersionSize;
    *at++ = static_cast<unsigned char>(length);
    std::memcpy(at, gameVersion, length);
    at += length;
    at = putFixed(at, seed, 4);
    return static_cast<size_t>(at - out);
}

// The order and width of the fields must mirror readFields; a change to one side alone makes
// recordings unreadable.
size_t encodeRecord(const Record& record, unsigned char* out) {
    unsigned char* at = out;
    *at++ = static_cast<unsigned char>(record.tag);
    switch (record.tag) {
        case Tag::event:
        case Tag::waitedEvent:
            at = putCount(at, record.key);
            *at++ = record.type;
            *at++ = record.button;
            if (record.tag == Tag::waitedEvent) at = putCount(at, record.value);
            break;
        case Tag::held:
            at = putCount(at, record.key);
            at = putCount(at, record.value);
            break;
        case Tag::touch:
            at = putCount(at, record.key);
            for (uint16_t field : record.pen) at = putFixed(at, field, 2);
            break;
        // Written without a key, so it reads back as key 0, and checkRecording refuses a second
        // one as a repeat.
        case Tag::touchDevice:
            *at++ = record.type;
            break;
        case Tag::pointer:
            at = putCount(at, record.key);
            for (uint16_t field : record.point) at = putFixed(at, field, 2);
            break;
        case Tag::checkpoint:
            at = putCount(at, record.key);
            at = putFixed(at, record.value, 4);
            break;
        case Tag::quit:
            at = putCount(at, record.key);
            break;
        // Zero tells the caller nothing was encoded, though the tag byte is already at out;
        // encodeTrailer writes this one, as it needs the running CRC.
        case Tag::trailer:
            return 0;
    }
    return static_cast<size_t>(at - out);
}

size_t encodeTrailer(const Trailer& trailer, uint32_t crc, unsigned char* out) {
    unsigned char* at = out;
    *at++ = static_cast<unsigned char>(Tag::trailer);
    at = putFixed(at, static_cast<uint32_t>(trailer.totalScore), 4);
    at = putFixed(at, static_cast<uint32_t>(trailer.score), 4);
    at = putFixed(at, trailer.frames, 4);
    at = putFixed(at, trailer.passes, 4);
    at = putFixed(at, trailer.checksum, 4);
    // Covers the trailer's tag and five fields but not the CRC itself, matching readTrailer's
    // check over all but the last four bytes.
    const uint32_t whole = crc32(crc, out, static_cast<size_t>(at - out));
    at = putFixed(at, whole, 4);
    return static_cast<size_t>(at - out);
}

}  // namespace replay
