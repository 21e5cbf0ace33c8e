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
bool spoilt = false;   // a write did not fit: what follows cannot be played back
bool copyAsked = false;
RecordingCopy closedEnd{};

void (*copiedHandler)(const RecordingCopy*) = nullptr;
void (*filledHandler)() = nullptr;

void hand(const RecordingCopy* copy) {
    copyAsked = false;
    if (copiedHandler) copiedHandler(copy);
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

}  // namespace

void setKeptRecordingHandlers(void (*copied)(const RecordingCopy*), void (*filled)()) {
    copiedHandler = copied;
    filledHandler = filled;
}

void startKeepingInMemory(size_t room) {
    capacity = room < kept.size() ? room : kept.size();
    keeping = true;
    closed = spoilt = copyAsked = false;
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
    closed = true;
    if (copyAsked) handClosedRecording();
}

void atWholePass() {
    if (!keeping || closed) return;
    if (!spoilt && capacity - keptSize < keptRecordingReserve) {
        closeRecordingAsIfQuitNow();
        if (filledHandler) filledHandler();
    }
    if (!copyAsked) return;
    if (spoilt)
        hand(nullptr);
    else if (closed)
        handClosedRecording();
    else
        handCopy();
}

void askForRecordingCopy() {
    if (!keeping || spoilt) {
        hand(nullptr);
        return;
    }
    copyAsked = true;
    if (closed) handClosedRecording();
}
