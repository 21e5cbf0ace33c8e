// The recorded game's file, read and written: every record comes back as it
// was written, and a file that is not whole and unchanged is never taken
// for a recording.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "replay/file.h"
#include "support/files.h"

namespace {

using replay::Problem;
using replay::Record;
using replay::Tag;
using Bytes = std::vector<unsigned char>;

// Fields not passed in stay zero, pen and point among them, because sameRecord compares those two
// for every kind of record.
Record record(Tag tag, uint32_t key, unsigned char type = 0, unsigned char button = 0, uint32_t value = 0) {
    Record r{};
    r.tag = tag;
    r.key = key;
    r.type = type;
    r.button = button;
    r.value = value;
    return r;
}

// The key counts frames here. Two moves in one frame may share a key, as everyKind's two pointers
// at frame 1 do, but a lower key after a higher one is damage.
Record pointer(uint32_t frame, uint16_t x, uint16_t y) {
    Record r = record(Tag::pointer, frame);
    r.point[0] = x;
    r.point[1] = y;
    return r;
}

// The key is the number of the read, and unlike a pointer's frame it may not repeat: the
// TouchReadTwice case expects damage from two touches with key 3.
Record touch(uint32_t read, uint16_t pressure, uint16_t x, uint16_t y) {
    Record r = record(Tag::touch, read);
    r.pen[0] = pressure;
    r.pen[1] = x;
    r.pen[2] = y;
    return r;
}

// One of each kind, with counts that take one to five bytes.
const std::vector<Record> everyKind = {
    record(Tag::touchDevice, 0, 1),
    record(Tag::waitedEvent, 0, 1, 8, 1234),
    record(Tag::event, 0, 0, 8),
    record(Tag::waitedEvent, 2, 1, 15, 0),
    record(Tag::held, 1, 0, 0, 1u << 6 | 1u << 0),
    touch(1, 1, 319, 239),
    pointer(1, 0, 0),
    pointer(1, 65535, 239),
    record(Tag::event, 3, 1, 31),
    record(Tag::checkpoint, 32, 0, 0, 0xdeadbeef),
    touch(200, 0, 0, 0),
    record(Tag::held, 70000, 0, 0, 0),
    record(Tag::checkpoint, 0xffffffffu, 0, 0, 7),
    record(Tag::quit, 0x0fffffffu),
};
// In order: total score, score, frames, passes, checksum. The last frame and last pass equal the
// highest keys in everyKind (the checkpoint at 0xffffffff, the quit at 0x0fffffff), so lowering
// either would put a record past the end of the game. The negative score checks that the sign
// survives.
const replay::Trailer aTrailer{319, -2, 0xffffffffu, 0x0fffffffu, 0x12345678};

Bytes header(uint32_t seed = 20261214) {
    Bytes bytes(64);
    bytes.resize(replay::encodeHeader(bytes.data(), replay::formatVersion, "1.1.0", seed));
    return bytes;
}

void append(Bytes& bytes, const Record& r) {
    unsigned char buffer[replay::longestRecord];
    const size_t size = replay::encodeRecord(r, buffer);
    bytes.insert(bytes.end(), buffer, buffer + size);
}

// The CRC is taken over everything already in bytes, header included, so this has to come last.
// Whatever wrong content was put in before it still gets a matching CRC.
void appendTrailer(Bytes& bytes, const replay::Trailer& trailer) {
    unsigned char buffer[replay::longestRecord];
    const size_t size = replay::encodeTrailer(trailer, replay::crc32(0, bytes.data(), bytes.size()), buffer);
    bytes.insert(bytes.end(), buffer, buffer + size);
}

// The records are written just as given, with no check of their order or range, which lets the bad
// cases below build files that are wrong in one respect.
Bytes recordingOf(const std::vector<Record>& records, const replay::Trailer& trailer = aTrailer) {
    Bytes bytes = header();
    for (const Record& r : records) append(bytes, r);
    appendTrailer(bytes, trailer);
    return bytes;
}

replay::Contents check(const Bytes& bytes) { return replay::checkRecording(bytes.data(), bytes.size()); }

// Compares member by member, so that any padding inside the struct has no say in the result.
bool sameRecord(const Record& a, const Record& b) {
    return a.tag == b.tag && a.key == b.key && a.type == b.type && a.button == b.button && a.value == b.value &&
           std::memcmp(a.pen, b.pen, sizeof a.pen) == 0 && std::memcmp(a.point, b.point, sizeof a.point) == 0;
}

TEST(RecordedGameFile, GivesBackTheHeaderTheRecordsAndTheTrailer) {
    const Bytes bytes = recordingOf(everyKind);
    const replay::Contents contents = check(bytes);
    // Stops here on failure, as the offsets used below mean something only for a recording found
    // whole.
    ASSERT_EQ(contents.problem, Problem::none);
    EXPECT_EQ(contents.header.version, replay::formatVersion);
    EXPECT_STREQ(contents.header.gameVersion, "1.1.0");
    EXPECT_EQ(contents.header.seed, 20261214u);
    EXPECT_EQ(contents.trailer.totalScore, 319);
    EXPECT_EQ(contents.trailer.score, -2);
    EXPECT_EQ(contents.trailer.frames, 0xffffffffu);
    EXPECT_EQ(contents.trailer.passes, 0x0fffffffu);
    EXPECT_EQ(contents.trailer.checksum, 0x12345678u);
    // readRecord moves offset past each record it reads. The walk therefore has to end exactly
    // where the trailer starts, and one more read there must return false instead of taking the
    // trailer for a record.
    size_t offset = contents.header.recordsStart;
    for (const Record& expected : everyKind) {
        Record read{};
        ASSERT_TRUE(replay::readRecord(bytes.data(), bytes.size(), offset, read));
        EXPECT_TRUE(sameRecord(read, expected)) << "record with tag " << static_cast<char>(expected.tag);
    }
    EXPECT_EQ(offset, contents.trailerStart);
    Record none{};
    EXPECT_FALSE(replay::readRecord(bytes.data(), bytes.size(), offset, none));
}

TEST(RecordedGameFile, ItsCrcIsTheStandardOne) {
    // The digits 1 to 9 are the customary check input for CRC-32, with 0xcbf43926 as the answer.
    // The length 9 leaves out the string's closing zero byte.
    const unsigned char text[] = "123456789";
    EXPECT_EQ(replay::crc32(0, text, 9), 0xcbf43926u);
    // Continued in two parts, the same.
    EXPECT_EQ(replay::crc32(replay::crc32(0, text, 4), text + 4, 5), 0xcbf43926u);
}

// Every shorter piece of a recording is either no recording or one cut
// short; never one to play.
TEST(RecordedGameFile, NoPieceOfARecordingPassesForAWholeOne) {
    const Bytes bytes = recordingOf(everyKind);
    // Starts with the empty file and stops one byte short of the whole one, so cuts fall within
    // the header, between records, inside records and inside the trailer.
    for (size_t length = 0; length < bytes.size(); ++length) {
        const Bytes piece(bytes.begin(), bytes.begin() + static_cast<long>(length));
        const Problem problem = check(piece).problem;
        EXPECT_TRUE(problem == Problem::notARecording || problem == Problem::truncated || problem == Problem::noTrailer)
            << "length " << length << " gives " << replay::describe(problem);
    }
}

TEST(RecordedGameFile, AnyChangedByteIsNoticed) {
    const Bytes bytes = recordingOf(everyKind);
    for (size_t at = 0; at < bytes.size(); ++at)
        for (int flip : {0x01, 0x80, 0xff}) {
            // Each flip is applied to a fresh copy, so one byte differs at a time. XOR with a
            // nonzero value can't leave the byte as it was: 0x51 becomes 0x50, 0xd1 and 0xae.
            // Which problem is reported depends on the byte hit, so the test asks just that there
            // is one.
            Bytes changed = bytes;
            changed[at] = static_cast<unsigned char>(changed[at] ^ flip);
            EXPECT_NE(check(changed).problem, Problem::none) << "byte " << at << " changed by " << int(flip);
        }
}

struct BadFileCase {
    const char* name;
    Bytes bytes;
    Problem problem;
};

// GoogleTest finds this by its argument's type, so it must stay in the same namespace as
// BadFileCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

// The version sits in bytes 8 and 9, low byte first. It is changed after the trailer's CRC was
// computed, so the NewerFormat case also requires that a newer version be reported as such
// although the CRC no longer matches.
Bytes withVersion(uint16_t version) {
    Bytes bytes = recordingOf({});
    bytes[8] = static_cast<unsigned char>(version);
    bytes[9] = static_cast<unsigned char>(version >> 8);
    return bytes;
}

Bytes headerCutInTheSeed() {
    Bytes bytes = header();
    bytes.resize(bytes.size() - 2);
    return bytes;
}

// Ends cleanly after a whole record, which is reported as noTrailer; cutInARecord takes one byte
// more and must be reported as truncated.
Bytes withoutTrailer() {
    Bytes bytes = header();
    append(bytes, record(Tag::touchDevice, 0, 1));
    append(bytes, record(Tag::waitedEvent, 0, 1, 8, 5));
    return bytes;
}

Bytes cutInARecord() {
    Bytes bytes = withoutTrailer();
    bytes.pop_back();
    return bytes;
}

Bytes withExtraByte() {
    Bytes bytes = recordingOf({});
    bytes.push_back(0);
    return bytes;
}

// Each is a whole file with a right CRC: only its content is wrong.
Bytes recordedWith(std::vector<Record> records) { return recordingOf(records); }

// A count of zero spelled in two bytes: 0x80 says that another byte follows, and 0x00 adds
// nothing. One byte would do, and a longer spelling counts as damage. The CRC is right, so it
// can't be what gives the file away.
Bytes overlongCount() {
    Bytes bytes = header();
    for (int b : {int{'Q'}, 0x80, 0x00}) bytes.push_back(static_cast<unsigned char>(b));
    appendTrailer(bytes, aTrailer);
    return bytes;
}

// Cases made by recordedWith get aTrailer's huge limits, so their small keys can't be past the end
// and the fault lies in the records themselves. The "PastTheLast" cases bring a trailer ending at
// frame 99, or at frame 99 and pass 5, and a key one beyond it: 100 or 6. Button 32 is likewise
// one past the 31 that everyKind uses.
const BadFileCase badFiles[] = {
    {"Empty", {}, Problem::notARecording},
    {"APicture", testing_support::readFile(testing_support::sourcePath("assets/images/tileSheet.png")),
     Problem::notARecording},
    {"MagicWordOnlyBegun", {'H', 'T', 'L'}, Problem::truncated},
    {"NewerFormat", withVersion(replay::formatVersion + 1), Problem::newerVersion},
    {"FormatZero", withVersion(0), Problem::damaged},
    {"HeaderCutInTheSeed", headerCutInTheSeed(), Problem::truncated},
    {"NoTrailer", withoutTrailer(), Problem::noTrailer},
    {"CutInARecord", cutInARecord(), Problem::truncated},
    {"BytesAfterTheTrailer", withExtraByte(), Problem::damaged},
    {"PassesRunBackward", recordedWith({record(Tag::event, 5, 1, 8), record(Tag::event, 4, 1, 8)}), Problem::damaged},
    {"TouchReadTwice", recordedWith({touch(3, 1, 0, 0), touch(3, 0, 0, 0)}), Problem::damaged},
    {"EventTypeTwo", recordedWith({record(Tag::event, 0, 2, 8)}), Problem::damaged},
    {"ButtonBeyondTheConsole", recordedWith({record(Tag::event, 0, 1, 32)}), Problem::damaged},
    {"TouchDeviceOfNoKind", recordedWith({record(Tag::touchDevice, 0, 2)}), Problem::damaged},
    {"PointerFramesRunBackward", recordedWith({pointer(9, 1, 1), pointer(8, 1, 1)}), Problem::damaged},
    {"CheckpointPastTheLastFrame", recordingOf({record(Tag::checkpoint, 100)}, {0, 0, 99, 0, 0}), Problem::damaged},
    {"HeldPastTheLastFrame", recordingOf({record(Tag::held, 100, 0, 0, 1)}, {0, 0, 99, 0, 0}), Problem::damaged},
    {"PointerPastTheLastFrame", recordingOf({pointer(100, 1, 1)}, {0, 0, 99, 0, 0}), Problem::damaged},
    {"EventPastTheLastPass", recordingOf({record(Tag::event, 6, 1, 8)}, {0, 0, 99, 5, 0}), Problem::damaged},
    {"WaitedEventPastTheLastPass", recordingOf({record(Tag::waitedEvent, 6, 1, 8, 10)}, {0, 0, 99, 5, 0}),
     Problem::damaged},
    {"QuitPastTheLastPass", recordingOf({record(Tag::quit, 6)}, {0, 0, 99, 5, 0}), Problem::damaged},
    {"CountSpelledLong", overlongCount(), Problem::damaged},
};

class BadRecordedGame : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadRecordedGame, IsNamedForWhatItIs) { EXPECT_EQ(check(GetParam().bytes).problem, GetParam().problem); }

INSTANTIATE_TEST_SUITE_P(Files, BadRecordedGame, ::testing::ValuesIn(badFiles),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) {
                             return std::string(info.param.name);
                         });

// Records in the trailer's last frame and last pass are still within the game.
TEST(RecordedGameFile, RecordsAtTheLastFrameAndPassAreWhole) {
    // The other side of the limits tested in badFiles: 99 and 5 pass where 100 and 6 are damage.
    // The event and the quit share pass 5, so equal passes are in order, and the checkpoint's 99
    // between them counts frames and doesn't disturb that.
    const Bytes bytes = recordingOf({record(Tag::event, 5, 1, 8), record(Tag::checkpoint, 99, 0, 0, 1),
                                     record(Tag::quit, 5)},
                                    {0, 0, 99, 5, 0});
    const replay::Contents contents = check(bytes);
    EXPECT_EQ(contents.problem, Problem::none) << replay::describe(contents.problem);
    EXPECT_EQ(contents.lastFrame, 99u);
    EXPECT_EQ(contents.lastPass, 5u);
}

TEST(RecordedGameFile, AnUnknownTagIsDamage) {
    Bytes bytes = header();
    // Goes in before the trailer so that the CRC covers it and the tag alone is at fault.
    bytes.push_back('?');
    appendTrailer(bytes, aTrailer);
    EXPECT_EQ(check(bytes).problem, Problem::damaged);
}

// The committed test games are whole recordings, each with a trailer that
// names at least the frames of mission 1 won.
TEST(RecordedGameFile, TheTestGamesAreWhole) {
    for (const char* name : {"mission1", "mission2", "mission3", "mission4"}) {
        const Bytes bytes = testing_support::readFile(testing_support::sourcePath(std::string("tests/data/") + name +
                                                                                ".htlgame"));
        const replay::Contents contents = check(bytes);
        // EXPECT lets the loop go on, so one bad game doesn't hide the state of the others.
        EXPECT_EQ(contents.problem, Problem::none) << name;
        EXPECT_GT(contents.trailer.frames, 3960u) << name;
    }
}

}  // namespace
