// One frame step of mission 4, the widest battlefield, with all 26 enemies
// on the field and every ring busy: time per frame and heap allocations per
// frame. Headless, with the frame delay at 0.
#include <SDL.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "allocation_counter.h"
#include "assets/loadAssets.h"
#include "battle/events.h"
#include "battle/pools.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "shell/gameState.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace {

void openGame() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_TIMER);
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_HWSURFACE | SDL_DOUBLEBUF);
    Mix_OpenAudio(22050, AUDIO_S16LSB, 2, 128);
    TTF_Init();
    const std::string font = std::string(HTL_SOURCE_DIR) + "/data/comic.ttf";
    smallFont = TTF_OpenFont(font.c_str(), 11);
    largeFont = TTF_OpenFont(font.c_str(), 14);
    loadAssets();
    missionFrameDelay = 0;
    std::srand(7);
}

// The mixer's thread must stop before the libraries go away at exit.
int closeGame(int status) {
    Mix_CloseAudio();
    TTF_Quit();
    SDL_Quit();
    return status;
}

// Every enemy live and spread over the rows; every ring record playing.
void crowdTheBattlefield() {
    startMission(4);
    int i = 0;
    for (auto* pool : {&blueSoldiers, &greenSoldiers})
        for (Actor& soldier : *pool) {
            soldier.active = 1;
            soldier.action = 1;
            soldier.x = 100 + 30 * (i % 20);
            soldier.y = 20 + 8 * i;
            soldier.direction = i % 2;
            soldier.minX = -100000;
            soldier.maxX = 100000;
            ++i;
        }
    for (Actor* vehicle : {&jeep, &tank}) {
        vehicle->maxX = 100000;
        vehicle->x = 300;
    }
    for (Actor& corpse : corpses) corpse.active = 1, corpse.x = 40 * (i++ % 25), corpse.y = 120;
    for (auto* ring : {&wreckExplosions, &overrunExplosions, &reinforcementExplosions, &artilleryExplosions})
        for (Actor& record : *ring) record.active = 1, record.x = 13 * (i++ % 70), record.y = 60;
}

// The rings play out and the explosions would end the mission; put them back
// so every measured frame stays a mission frame.
void keepItBusy() {
    gameState = 4;
    missionComplete = 0;
    for (auto* ring : {&wreckExplosions, &overrunExplosions, &reinforcementExplosions, &artilleryExplosions})
        for (Actor& record : *ring) record.active = 1;
    for (Actor& corpse : corpses) corpse.active = 1, corpse.life = 160;
}

void runFrames(benchmark::State& state) {
    crowdTheBattlefield();
    const uint64_t before = heapAllocations();
    for (auto _ : state) {
        stepFrame();
        keepItBusy();
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(heapAllocations() - before) / static_cast<double>(state.iterations()));
}

void Mission4Frame(benchmark::State& state) { runFrames(state); }

// The same frame without the HUD's texts: what remains is the game's own
// work, which must not allocate at all.
void Mission4FrameWithoutText(benchmark::State& state) {
    TTF_Font* small = smallFont;
    smallFont = nullptr;
    runFrames(state);
    smallFont = small;
}

// `--frames=N`: runs N crowded frames and nothing else, for counters of
// executed instructions (valgrind on this machine, qemu for the handheld's
// ARM) that need a fixed amount of work rather than a timed loop.
int runFixedFrames(int count) {
    crowdTheBattlefield();
    for (int i = 0; i < count; ++i) {
        stepFrame();
        keepItBusy();
    }
    return 0;
}

BENCHMARK(Mission4Frame)->Unit(benchmark::kMicrosecond);
BENCHMARK(Mission4FrameWithoutText)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    openGame();
    const std::string framesOption = "--frames=";
    if (argc == 2 && std::string(argv[1]).rfind(framesOption, 0) == 0)
        return closeGame(runFixedFrames(std::atoi(argv[1] + framesOption.size())));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return closeGame(0);
}
