// The check by the rules alone on each recorded test game, as the board's
// workers will run it: the game's bytes in memory, one check after another
// in one process. Frames per second, and the heap allocations each check
// makes: a fixed few for the game (its bytes), none for its frames.
//   build/bench/check_bench [--benchmark_repetitions=9]
// No display is needed, nor opened.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "shell/check.h"

namespace {

std::vector<unsigned char> testGame(const char* name) {
    const std::string path = std::string(HTL_SOURCE_DIR) + "/tests/data/" + name + ".htlgame";
    std::vector<unsigned char> bytes;
    if (FILE* file = std::fopen(path.c_str(), "rb")) {
        unsigned char block[4096];
        for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
            bytes.insert(bytes.end(), block, block + got);
        std::fclose(file);
    }
    return bytes;
}

void CheckTestGame(benchmark::State& state, const char* name) {
    const std::vector<unsigned char> game = testGame(name);
    CheckVerdict verdict = checkRecordedGame(game.data(), game.size(), name);
    if (verdict.status != 0) {
        state.SkipWithError((std::string(name) + ": " + verdict.message).c_str());
        return;
    }
    const uint64_t before = heapAllocations();
    for (auto _ : state) {
        verdict = checkRecordedGame(game.data(), game.size(), name);
        benchmark::DoNotOptimize(verdict.frames);
    }
    const double checks = static_cast<double>(state.iterations());
    const double allocations = static_cast<double>(heapAllocations() - before) / checks;
    state.counters["frames_per_second"] =
        benchmark::Counter(static_cast<double>(verdict.frames) * checks, benchmark::Counter::kIsRate);
    state.counters["frames"] = static_cast<double>(verdict.frames);
    state.counters["allocations_per_check"] = allocations;
    state.counters["allocations_per_frame"] = allocations / static_cast<double>(verdict.frames);
}

BENCHMARK_CAPTURE(CheckTestGame, mission1, "mission1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckTestGame, mission2, "mission2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckTestGame, mission3, "mission3")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckTestGame, mission4, "mission4")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
