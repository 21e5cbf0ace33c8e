// The battle's state in one number: what a recorded game's checkpoints
// compare.
#pragma once

#include <cstddef>
#include <cstdint>

#include "battle/state.h"

// FNV-1a, the hash every checkpoint is taken with.
struct StateHash {
    uint32_t value = 2166136261u;
    void add(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 16777619u;
    }
};

// The whole state, byte for byte: a field added to the state is in every
// checkpoint from then on, with no list to keep in step.
uint32_t stateChecksum(const BattleState& state);

// The numbers and actors that the first recording format's checkpoints
// hashed, in its order; kept so that its recordings still end as recorded.
uint32_t firstFormatChecksum(const BattleState& state);
