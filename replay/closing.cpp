// How a recording closes: for good at the game's end; early, in memory,
// when the room there runs short; or, for a copy, as if the player quit now
// while the recording goes on. The recorder says when (recording.cpp); the
// copies asked for wait here until it does.
#include <array>

#include "replay/file.h"
#include "replay/parts.h"

namespace {

using replay::Record;
using replay::Tag;

// A quit record and a trailer.
constexpr size_t closingBytesSize = 2 * replay::longestRecord;

RecordingCopy closedEnd{};
bool filledUp = false;  // the memory was closed for want of room

// The handlers waiting for a copy: the page's button and the best game, and
// room to spare.
constexpr size_t mostWaiting = 4;
std::array<RecordingCopyHandler, mostWaiting> waiting{};
size_t waitingCount = 0;

void (*filledHandler)() = nullptr;

bool memoryClosed() { return keptBytesStarted() && !recordingMemoryOpen(); }

// Each waiting handler once, the list emptied before the first is called.
void hand(const RecordingCopy* copy) {
    const std::array<RecordingCopyHandler, mostWaiting> handed = waiting;
    const size_t count = waitingCount;
    waitingCount = 0;
    for (size_t i = 0; i < count; ++i) handed[i](copy);
}

void handWithKeptBytes(RecordingCopy copy) {
    copy.recorded = keptBytes();
    copy.recordedSize = keptBytesSize();
    hand(&copy);
}

bool isWaiting(RecordingCopyHandler handler) {
    for (size_t i = 0; i < waitingCount; ++i)
        if (waiting[i] == handler) return true;
    return false;
}

size_t encodeQuit(uint32_t passes, unsigned char* out) {
    Record quit{};
    quit.tag = Tag::quit;
    quit.key = passes;
    return replay::encodeRecord(quit, out);
}

// The trailer of the game as it stands, its CRC continuing `crc`; `end`
// takes the numbers it holds.
size_t encodeTrailerNow(const RecordedCounts& counts, uint32_t crc, unsigned char* out, RecordingCopy& end) {
    const GameSummary summary = currentSummary(replay::formatVersion);
    end.frames = counts.frames;
    end.score = summary.score;
    end.totalScore = summary.totalScore;
    const replay::Trailer trailer{summary.totalScore, summary.score, counts.frames, counts.passes, summary.checksum};
    return replay::encodeTrailer(trailer, crc, out);
}

// The bytes that would close the recording if the player quit now, at
// `out`, without writing them anywhere.
RecordingCopy closingAsIfQuitNow(const RecordedCounts& counts, unsigned char* out) {
    RecordingCopy copy{};
    const size_t quitSize = encodeQuit(counts.passes, out);
    const uint32_t crc = replay::crc32(recordingCrc(), out, quitSize);
    const size_t trailerSize = encodeTrailerNow(counts, crc, out + quitSize, copy);
    copy.closing = out;
    copy.closingSize = quitSize + trailerSize;
    return copy;
}

// Its closing bytes are in memory with the rest: every copy from now on is
// this one.
void memoryClosedAs(const RecordingCopy& end) {
    closedEnd = end;
    closedEnd.cutShort = filledUp;
    if (waitingCount > 0) handWithKeptBytes(closedEnd);
}

}  // namespace

void openMemoryForCopies(size_t room) {
    openRecordingMemory(room);
    filledUp = false;
    waitingCount = 0;
}

void setRecordingFilledHandler(void (*filled)()) { filledHandler = filled; }

void askForRecordingCopy(RecordingCopyHandler handler) {
    if (isWaiting(handler)) return;
    if (!keptBytesStarted() || keptBytesSpoilt() || waitingCount == mostWaiting) {
        handler(nullptr);
        return;
    }
    waiting[waitingCount++] = handler;
    if (memoryClosed()) handWithKeptBytes(closedEnd);
}

bool copyAsked() { return waitingCount > 0; }

void handCopies(const RecordedCounts& counts) {
    if (keptBytesSpoilt()) {
        hand(nullptr);
    } else if (memoryClosed()) {
        handWithKeptBytes(closedEnd);
    } else {
        static std::array<unsigned char, closingBytesSize> closing;
        handWithKeptBytes(closingAsIfQuitNow(counts, closing.data()));
    }
}

void closeMemoryForWantOfRoom(const RecordedCounts& counts) {
    filledUp = true;
    unsigned char closing[closingBytesSize];
    RecordingCopy end = closingAsIfQuitNow(counts, closing);
    closeRecordingMemory(closing, end.closingSize);
    end.closing = nullptr;
    end.closingSize = 0;
    memoryClosedAs(end);
    if (filledHandler) filledHandler();
}

void closeRecording(GameEnd end, const RecordedCounts& counts) {
    unsigned char bytes[replay::longestRecord];
    if (end == GameEnd::quit) writeRecordingBytes(bytes, encodeQuit(counts.passes, bytes));
    RecordingCopy closed{};
    writeRecordingBytes(bytes, encodeTrailerNow(counts, recordingCrc(), bytes, closed));
    closeRecordingFile();
    // The first close holds: a game that ends after its memory filled up
    // writes nothing more there.
    if (!recordingMemoryOpen()) return;
    closeRecordingMemory(nullptr, 0);
    memoryClosedAs(closed);
}
