// The fixed-size rings of corpses and explosions. Records are numbered 1 to
// the ring's size; the counter names the record filled last, and the next
// placement takes the one after it, wrapping from the last record back to
// the first. So the first placement after the program starts fills record 2.
#pragma once

#include <array>
#include <cstdint>

#include "graphics/actor.h"

template <size_t Size>
Actor& nextRingRecord(std::array<Actor, Size>& ring, int32_t& counter) {
    int32_t n = counter;
    if (n > static_cast<int32_t>(Size) - 1 || n < 0) n = 0;
    n = n + 1;
    counter = n;
    return ring[static_cast<size_t>(n - 1)];
}
