// Reading a recorded game's file: every byte checked before the game sees
// any of it, so that a file cut short, damaged or of another kind is told
// apart and never played.
#include "replay/file.h"

namespace replay {

namespace {

// Reads bytes off the front of the file, failing once past its end.
struct Cursor {
    const unsigned char* data;
    size_t size;
    size_t offset;
    bool ok;
    bool ranOut = false;  // failed for want of bytes, not for wrong ones

    unsigned char byte() {
        if (offset >= size) {
            ok = false;
            ranOut = true;
            return 0;
        }
        return data[offset++];
    }
    uint32_t fixed(int bytes) {
        uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value |= static_cast<uint32_t>(byte()) << (8 * i);
        return value;
    }
    // Unsigned LEB128, at most five bytes, in its shortest form only, so that
    // every number has exactly one spelling.
    uint32_t count() {
        uint32_t value = 0;
        for (int i = 0; i < 5; ++i) {
            const unsigned char b = byte();
            value |= static_cast<uint32_t>(b & 0x7f) << (7 * i);
            if ((b & 0x80) == 0) {
                if ((i > 0 && b == 0) || (i == 4 && b > 0x0f)) ok = false;
                return value;
            }
        }
        ok = false;
        return 0;
    }
};

bool readEvent(Cursor& in, Record& record) {
    record.key = in.count();
    record.type = in.byte();
    record.button = in.byte();
    if (record.tag == Tag::waitedEvent) record.value = in.count();
    return record.type <= 1 && record.button < buttonLimit;
}

bool readFields(Cursor& in, Record& record) {
    switch (record.tag) {
        case Tag::event:
        case Tag::waitedEvent:
            return readEvent(in, record);
        case Tag::held:
            record.key = in.count();
            record.value = in.count();
            return true;
        case Tag::touch:
            record.key = in.count();
            for (uint16_t& field : record.pen) field = static_cast<uint16_t>(in.fixed(2));
            return true;
        case Tag::touchDevice:
            record.type = in.byte();
            return record.type <= 1;
        case Tag::pointer:
            record.key = in.count();
            for (uint16_t& field : record.point) field = static_cast<uint16_t>(in.fixed(2));
            return true;
        case Tag::checkpoint:
            record.key = in.count();
            record.value = in.fixed(4);
            return true;
        case Tag::quit:
            record.key = in.count();
            return true;
        default:
            return false;
    }
}

// Which counter a record's key counts, so that keys may be checked to run
// forward: passes, frames or touch reads.
int counterOf(Tag tag) {
    switch (tag) {
        case Tag::held:
        case Tag::pointer:
        case Tag::checkpoint:
            return 1;
        case Tag::touch:
            return 2;
        case Tag::touchDevice:
            return 3;
        default:
            return 0;
    }
}

Problem readHeader(Cursor& in, Header& header) {
    // The first bytes of the magic word alone are a recording cut short.
    for (unsigned char expected : magic)
        if (in.byte() != expected) return in.ok || in.offset == 0 ? Problem::notARecording : Problem::truncated;
    header.version = static_cast<uint16_t>(in.fixed(2));
    if (in.ok && header.version > formatVersion) return Problem::newerVersion;
    if (in.ok && header.version == 0) return Problem::damaged;
    const unsigned char length = in.byte();
    if (length > gameVersionSize) return in.ok ? Problem::damaged : Problem::truncated;
    for (int i = 0; i < length; ++i) header.gameVersion[i] = static_cast<char>(in.byte());
    header.gameVersion[length] = '\0';
    header.seed = in.fixed(4);
    header.recordsStart = in.offset;
    return in.ok ? Problem::none : Problem::truncated;
}

Problem readTrailer(const unsigned char* data, size_t size, Contents& contents) {
    Cursor in{data, size, contents.trailerStart + 1, true};
    Trailer& t = contents.trailer;
    t.totalScore = static_cast<int32_t>(in.fixed(4));
    t.score = static_cast<int32_t>(in.fixed(4));
    t.frames = in.fixed(4);
    t.passes = in.fixed(4);
    t.checksum = in.fixed(4);
    const uint32_t crc = in.fixed(4);
    if (!in.ok) return Problem::truncated;
    if (in.offset != size) return Problem::damaged;
    if (crc != crc32(0, data, in.offset - 4)) return Problem::damaged;
    // No record may lie past the end the trailer gives, in frames or in passes.
    if (contents.lastFrame > t.frames || contents.lastPass > t.passes) return Problem::damaged;
    return Problem::none;
}

}  // namespace

bool readRecord(const unsigned char* data, size_t size, size_t& offset, Record& record) {
    Cursor in{data, size, offset, true};
    record = Record{};
    const unsigned char tag = in.byte();
    if (!in.ok || !isRecordTag(tag)) return false;
    record.tag = static_cast<Tag>(tag);
    if (!readFields(in, record) || !in.ok) return false;
    offset = in.offset;
    return true;
}

Contents checkRecording(const unsigned char* data, size_t size) {
    Contents contents{};
    Cursor in{data, size, 0, true};
    contents.problem = readHeader(in, contents.header);
    if (contents.problem != Problem::none) return contents;
    uint32_t lastKey[4] = {0, 0, 0, 0};
    bool seen[4] = {false, false, false, false};
    size_t offset = contents.header.recordsStart;
    Record record;
    while (readRecord(data, size, offset, record)) {
        const int counter = counterOf(record.tag);
        // Keys never run backward; touch reads and checkpoints never repeat.
        const bool strictly = record.tag == Tag::touch || record.tag == Tag::checkpoint || counter == 3;
        if (seen[counter] && (record.key < lastKey[counter] || (strictly && record.key == lastKey[counter]))) {
            contents.problem = Problem::damaged;
            return contents;
        }
        seen[counter] = true;
        lastKey[counter] = record.key;
        if (counter == 1 && record.key > contents.lastFrame) contents.lastFrame = record.key;
        if (counter == 0 && record.key > contents.lastPass) contents.lastPass = record.key;
    }
    contents.trailerStart = offset;
    if (offset >= size) {
        contents.problem = Problem::noTrailer;
        return contents;
    }
    if (data[offset] != static_cast<unsigned char>(Tag::trailer)) {
        // A record cut off by the file's end, or bytes that are none.
        Cursor rest{data, size, offset, true};
        const unsigned char tag = rest.byte();
        Record partial{};
        partial.tag = static_cast<Tag>(tag);
        const bool cutShort = isRecordTag(tag) && (readFields(rest, partial), rest.ranOut);
        contents.problem = cutShort ? Problem::truncated : Problem::damaged;
        return contents;
    }
    contents.problem = readTrailer(data, size, contents);
    return contents;
}

const char* describe(Problem problem) {
    switch (problem) {
        case Problem::none:
            return "a recorded game";
        case Problem::notARecording:
            return "is not a recorded game of Hold the Line";
        case Problem::newerVersion:
            return "was recorded by a newer version of the game, in a format this one cannot read";
        case Problem::truncated:
            return "is cut short: its last record is incomplete";
        case Problem::damaged:
            return "is damaged: its bytes do not match its checksum or its records are out of order or past its end";
        case Problem::noTrailer:
            return "ends without its closing record: the game was cut short while it was recorded";
    }
    return "cannot be read";
}

}  // namespace replay
