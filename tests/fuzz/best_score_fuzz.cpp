// The best-score file, read by loadBestScore from its data folder: four
// or more bytes give their first four as a little-endian number, fewer leave
// the best as it was.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>

#include <filesystem>

#include "battle/state.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "shell/bestScore.h"

namespace {

constexpr int32_t bestBefore = 1234567;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (chdir(fuzzing::scratchFolder()) != 0) std::abort();
    setenv("XDG_DATA_HOME", fuzzing::scratchFolder(), 1);
    std::filesystem::create_directories(std::filesystem::absolute(bestScorePath()).parent_path());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::writeFile(bestScorePath(), data, size);
    bestScore = bestBefore;
    bestScoreLoaded = false;
    loadBestScore();
    const int32_t expected =
        size >= 4 ? static_cast<int32_t>(static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8 |
                                         static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24)
                  : bestBefore;
    fuzzing::check(bestScore == expected, "the best is the file's first four bytes, or kept");
    return 0;
}
