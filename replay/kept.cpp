// The memory a recording is kept in: reserved before the game starts, it
// takes the bytes it is handed while they fit and gives them back whole. It
// knows nothing of records, copies or closings, and calls no one: what goes
// in, and when it stops, is the recorder's to decide.
#include <array>
#include <cstring>

#include "replay/parts.h"

namespace {

std::array<unsigned char, keptRecordingSize> kept;
size_t keptSize = 0;
size_t capacity = keptRecordingSize;
bool started = false;
bool spoilt = false;  // a write did not fit: what follows cannot be played back

}  // namespace

void startKeptBytes(size_t room) {
    capacity = room < kept.size() ? room : kept.size();
    started = true;
    spoilt = false;
    keptSize = 0;
}

bool appendKeptBytes(const unsigned char* bytes, size_t size) {
    if (!started || spoilt) return false;
    if (size > capacity - keptSize) {
        spoilt = true;
        return false;
    }
    std::memcpy(kept.data() + keptSize, bytes, size);
    keptSize += size;
    return true;
}

bool keptBytesStarted() { return started; }

bool keptBytesSpoilt() { return spoilt; }

size_t keptRoomLeft() { return capacity - keptSize; }

const unsigned char* keptBytes() { return kept.data(); }

size_t keptBytesSize() { return keptSize; }
