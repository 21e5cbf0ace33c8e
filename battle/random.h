// The game's random draws. The numbers are exactly those of glibc's
// srand/rand (its default additive feedback generator), which the game was
// first built on, but come from the game's own code: a recorded game then
// plays back the same on every build and C library.
#pragma once

#include <array>
#include <cstdint>

// The generator's state: r[i] = r[i - 31] + r[i - 3] over the last 34
// values, kept in a ring.
struct RandomGenerator {
    std::array<uint32_t, 34> ring;
    int32_t next;  // the ring slot the next value goes into
};

// The largest number nextRandom returns, as RAND_MAX on glibc.
constexpr int32_t randomMax = 2147483647;

// Starts the sequence again from `seed`, as srand(seed) does.
void seedRandom(RandomGenerator& generator, uint32_t seed);

// The next number, 0 to randomMax, as rand() gives it after the same seed.
int32_t nextRandom(RandomGenerator& generator);
