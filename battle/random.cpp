#include "battle/random.h"

#include <array>

namespace {

// The first 310 results after seeding are thrown away, as glibc does.
constexpr int ringSize = 34;
constexpr int longLag = 31;
constexpr int shortLag = 3;
constexpr int warmUpDraws = 310;
constexpr int32_t modulus = 2147483647;

static_assert(sizeof(RandomGenerator::ring) == ringSize * sizeof(uint32_t));

uint32_t advance(RandomGenerator& g) {
    auto& ring = g.ring;
    const int32_t next = g.next;
    const uint32_t value = ring[(next + ringSize - longLag) % ringSize] + ring[(next + ringSize - shortLag) % ringSize];
    ring[next] = value;
    g.next = (next + 1) % ringSize;
    return value;
}

}  // namespace

void seedRandom(RandomGenerator& g, uint32_t seed) {
    auto& ring = g.ring;
    // glibc keeps the seed in a signed 32-bit word and treats 0 as 1.
    int32_t word = static_cast<int32_t>(seed == 0 ? 1 : seed);
    ring[0] = static_cast<uint32_t>(word);
    for (int i = 1; i < longLag; ++i) {
        // 16807 * word mod (2^31 - 1) without overflow (Schrage's method).
        const int32_t hi = word / 127773;
        const int32_t lo = word % 127773;
        word = 16807 * lo - 2836 * hi;
        if (word < 0) word += modulus;
        ring[i] = static_cast<uint32_t>(word);
    }
    for (int i = longLag; i < ringSize; ++i) ring[i] = ring[i - longLag];
    g.next = 0;
    for (int i = 0; i < warmUpDraws; ++i) advance(g);
}

int32_t nextRandom(RandomGenerator& g) { return static_cast<int32_t>(advance(g) >> 1); }
