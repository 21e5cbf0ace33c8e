// Measures the real pace of the game as built, in whatever window SDL opens
// (run it under a display, at the window scales to compare; see
// tools/measure-pacing.sh):
//   - the mission frame period over 300 frames of a quiet mission-1 and a
//     busy mission-4 scene, with the build's own frame pacing;
//   - the share of a core that the results screen takes while it waits.
// A tool, not a test: it reports figures and judges nothing.
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

#include "battle/state.h"
#include "platform/buttons.h"
#include "scenes.h"
#include "shell/missionLoop.h"
#include "shell/screens.h"

namespace {

constexpr int measuredFrames = 300;
constexpr int warmUpFrames = 10;
constexpr Uint32 resultsShownFor = 3000;

double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double cpuSecondsNow() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void measureFramePeriod(const Scene& scene) {
    scene.start();
    for (int i = 0; i < warmUpFrames; ++i) {
        stepFrame();
        scene.keep();
    }
    std::array<double, measuredFrames> periods{};
    const double cpuStart = cpuSecondsNow();
    const double start = secondsNow();
    double last = start;
    for (double& period : periods) {
        stepFrame();
        scene.keep();
        const double now = secondsNow();
        period = now - last;
        last = now;
    }
    const double wall = last - start;
    std::sort(periods.begin(), periods.end());
    std::printf("%-8s frame period over %d frames: mean %.2f ms, median %.2f ms, shortest %.2f ms, "
                "longest %.2f ms; countdown second (33 frames) %.3f s; %.0f %% of a core\n",
                scene.name, measuredFrames, 1000 * wall / measuredFrames, 1000 * periods[measuredFrames / 2],
                1000 * periods.front(), 1000 * periods.back(), 33 * wall / measuredFrames,
                100 * (cpuSecondsNow() - cpuStart) / wall);
}

Uint32 pressStart(Uint32, void*) {
    SDL_Event event{};
    event.type = SDL_JOYBUTTONDOWN;
    event.jbutton.which = 0;
    event.jbutton.button = buttonStart;
    event.jbutton.state = SDL_PRESSED;
    SDL_PushEvent(&event);
    return 0;
}

void measureResultsScreen() {
    battle.missionComplete = 1;
    battle.stage = Stage::mission1;
    SDL_AddTimer(resultsShownFor, pressStart, nullptr);
    const double cpuStart = cpuSecondsNow();
    const double start = secondsNow();
    showResults();
    const double wall = secondsNow() - start;
    std::printf("results screen shown %.2f s: %.0f %% of a core\n", wall, 100 * (cpuSecondsNow() - cpuStart) / wall);
}

}  // namespace

int main() {
    openGame();
    const char* scale = SDL_getenv("SDL12COMPAT_WINDOW_SCALING");
    std::printf("video driver %s, window scale %s, pacing setting %u ms\n",
                SDL_getenv("SDL_VIDEODRIVER"), scale ? scale : "(default)", standardFrameDelay);
    missionFrameDelay = standardFrameDelay;
    for (const char* name : {"quiet1", "busy4"}) measureFramePeriod(*findScene(name));
    measureResultsScreen();
    closeGame();
    return 0;
}
