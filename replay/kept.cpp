// The recording kept in memory: the bytes the recorder writes, in memory
// reserved before the game starts, and the copies asked for, made at the end
// of a pass.
#include "replay/kept.h"

#include <array>
#include <cstring>

#include "replay/parts.h"

namespace {

std::array<unsigned char, keptRecordingSize> kept;
size_t keptSize = 0;
size_t capacity = keptRecordingSize;
bool keeping = false;
bool closed = false;   // by the game's end, or for want of room
bool filledUp = false; // closed for want of room
bool spoilt = false;   // a write did not fit: what follows cannot be played back
RecordingCopy closedEnd{};

// The handlers waiting for a copy: the page's button and the best game, and
// room to spare.
constexpr size_t mostWaiting = 4;
std::array<RecordingCopyHandler, mostWaiting> waiting{};
size_t waitingCount = 0;

void (*filledHandler)() = nullptr;

// Each waiting handler once, the list emptied before the first is called.
void hand(const RecordingCopy* copy) {
    const std::array<RecordingCopyHandler, mostWaiting> handed = waiting;
    const size_t count = waitingCount;
    waitingCount = 0;
    for (size_t i = 0; i < count; ++i) handed[i](copy);
}

void handClosedRecording() {
    RecordingCopy copy = closedEnd;
    copy.recorded = kept.data();
    copy.recordedSize = keptSize;
    hand(&copy);
}

void handCopy() {
    static std::array<unsigned char, closingBytesSize> closing;
    RecordingCopy copy = closingAsIfQuitNow(closing.data());
    copy.recorded = kept.data();
    copy.recordedSize = keptSize;
    hand(&copy);
}

bool isWaiting(RecordingCopyHandler handler) {
    for (size_t i = 0; i < waitingCount; ++i)
        if (waiting[i] == handler) return true;
    return false;
}

}  // namespace

void setRecordingFilledHandler(void (*filled)()) { filledHandler = filled; }

void startKeepingInMemory(size_t room) {
    capacity = room < kept.size() ? room : kept.size();
    keeping = true;
    closed = filledUp = spoilt = false;
    waitingCount = 0;
    keptSize = 0;
}

bool keepInMemory(const unsigned char* bytes, size_t size) {
    if (!keeping || closed || spoilt) return false;
    if (size > capacity - keptSize) {
        spoilt = true;
        return false;
    }
    std::memcpy(kept.data() + keptSize, bytes, size);
    keptSize += size;
    return true;
}

void keptRecordingClosed(const RecordingCopy& end) {
    // The first close holds: a game that ends after its recording filled up
    // writes nothing more.
    if (!keeping || closed) return;
    closedEnd = end;
    closedEnd.cutShort = filledUp;
    closed = true;
    if (waitingCount > 0) handClosedRecording();
}

void atWholePass() {
    if (!keeping || closed) return;
    if (!spoilt && capacity - keptSize < keptRecordingReserve) {
        filledUp = true;
        closeRecordingAsIfQuitNow();
        if (filledHandler) filledHandler();
    }
    if (waitingCount == 0) return;
    if (spoilt)
        hand(nullptr);
    else if (closed)
        handClosedRecording();
    else
        handCopy();
}

void askForRecordingCopy(RecordingCopyHandler handler) {
    if (isWaiting(handler)) return;
    if (!keeping || spoilt || waitingCount == mostWaiting) {
        handler(nullptr);
        return;
    }
    waiting[waitingCount++] = handler;
    if (closed) handClosedRecording();
}
