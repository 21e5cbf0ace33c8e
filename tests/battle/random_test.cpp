// The game's random draws are the C library's own (glibc's rand), number for
// number, so that games recorded on any build play back the same.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "battle/random.h"

namespace {

RandomGenerator generator{};

struct SeedCase {
    const char* name;
    unsigned seed;
};

void PrintTo(const SeedCase& c, std::ostream* os) { *os << c.name; }

class RandomLikeTheCLibrary : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RandomLikeTheCLibrary, GivesTheSameTenThousandNumbers) {
    const unsigned seed = GetParam().seed;
    std::srand(seed);
    seedRandom(generator, seed);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(nextRandom(generator), std::rand()) << "number " << i;
}

TEST_P(RandomLikeTheCLibrary, StartsAgainWhenSeededAgain) {
    const unsigned seed = GetParam().seed;
    seedRandom(generator, seed);
    int32_t first[5];
    for (int32_t& n : first) n = nextRandom(generator);
    for (int i = 0; i < 1000; ++i) nextRandom(generator);
    seedRandom(generator, seed);
    for (int32_t n : first) EXPECT_EQ(nextRandom(generator), n);
}

// 0 stands for 1 in glibc; seeds past 2^31 are taken as negative words.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLikeTheCLibrary,
                         ::testing::Values(SeedCase{"Zero", 0u}, SeedCase{"One", 1u}, SeedCase{"FortyTwo", 42u},
                                           SeedCase{"AClockSecond", 1797246000u},
                                           SeedCase{"HighBitSet", 0x80000000u}, SeedCase{"AllBits", 0xffffffffu}),
                         [](const ::testing::TestParamInfo<SeedCase>& info) { return std::string(info.param.name); });

// The same numbers whatever C library the build has (a browser's, or none
// like glibc's): the first ones glibc gives after srand(1).
TEST(Random, GivesGlibcsFirstNumbersForSeedOne) {
    seedRandom(generator, 1);
    for (int32_t expected : {1804289383, 846930886, 1681692777, 1714636915, 1957747793, 424238335, 719885386})
        EXPECT_EQ(nextRandom(generator), expected);
}

TEST(Random, StaysWithinRandMax) {
    seedRandom(generator, 7);
    int32_t largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const int32_t n = nextRandom(generator);
        ASSERT_GE(n, 0);
        if (n > largest) largest = n;
    }
    EXPECT_EQ(randomMax, RAND_MAX);
    // The top bit of the range is reached: the shift keeps 31 bits.
    EXPECT_GT(largest, randomMax / 2);
}

}  // namespace
