// Time and heap allocations per frame step, headless, with the frame pacing
// off (missionFrameDelay 0): a quiet mission-1 frame, a busy mission-4 frame
// (26 enemies, 13 mirrored, 20 corpses, two explosions), and mission 4 with
// every ring record playing. The window is the game's own 320 x 240 unless
// SDL12COMPAT_WINDOW_SCALING says otherwise (a scaled flip is SDL's work and
// allocates inside SDL). Instructions per frame: see
// tools/count-frame-instructions.sh, which runs frame_instructions. Last, a
// pass of the busy frame without and with the recorder into memory.
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "allocation_counter.h"
#include "graphics/text.h"
#include "scenes.h"
#include "replay/replay.h"
#include "replay/start.h"
#include "shell/gameSummary.h"
#include "shell/missionLoop.h"

namespace {

void runFrames(benchmark::State& state, void (*start)(), void (*keep)()) {
    missionFrameDelay = 0;
    start();
    // One frame first: whatever a mission makes once, it makes at its start.
    stepFrame();
    keep();
    const uint64_t before = heapAllocations();
    for (auto _ : state) {
        stepFrame();
        keep();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(heapAllocations() - before) / static_cast<double>(state.iterations()));
}

void Mission1QuietFrame(benchmark::State& state) { runFrames(state, startQuietMission1, keepMission1Quiet); }
void Mission4BusyFrame(benchmark::State& state) { runFrames(state, startBusyMission4, keepMission4Busy); }
void Mission4CrowdedFrame(benchmark::State& state) { runFrames(state, startCrowdedMission4, keepMission4Crowded); }

// The crowded frame without the status line's texts: the game's own work.
void Mission4CrowdedFrameWithoutText(benchmark::State& state) {
    TTF_Font* small = smallFont;
    smallFont = nullptr;
    runFrames(state, startCrowdedMission4, keepMission4Crowded);
    smallFont = small;
}

// A whole pass of the busy frame (the events drained, then the frame step),
// as the page plays it: without a recorder, and with the game recorded into
// memory as the page and the desktop record every game. The difference is the recorder's
// share of a frame; it must allocate nothing either.
void passes(benchmark::State& state) {
    missionFrameDelay = 0;
    startBusyMission4();
    handleMissionEvents();
    stepFrame();
    keepMission4Busy();
    const uint64_t before = heapAllocations();
    for (auto _ : state) {
        handleMissionEvents();
        stepFrame();
        keepMission4Busy();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(heapAllocations() - before) / static_cast<double>(state.iterations()));
}

void Mission4BusyPass(benchmark::State& state) { passes(state); }

void Mission4BusyPassRecordedInMemory(benchmark::State& state) {
    // Its checkpoints summarise the game as the game's own start-up sets up.
    watchGameState(summariseGame);
    keepGameInMemory();
    chooseGameSeed(0);
    passes(state);
    finishReplay(GameEnd::menuExit);
}

BENCHMARK(Mission1QuietFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4BusyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4CrowdedFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4CrowdedFrameWithoutText)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4BusyPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4BusyPassRecordedInMemory)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL12COMPAT_WINDOW_SCALING", "1", 0);
    openGame();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
