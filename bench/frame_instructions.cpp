// Plays frames of one scene for callgrind to count:
//   frame_instructions SCENE [FRAMES]     SCENE: quiet1, busy4 or crowded4
// Only playFrames is meant to be counted (--toggle-collect=playFrames); the
// script tools/count-frame-instructions.sh does that and divides.
#include <cstdio>
#include <cstdlib>

#include "scenes.h"
#include "shell/missionLoop.h"

namespace {

// The function callgrind counts: the frames and nothing around them.
__attribute__((noinline)) void playFrames(const Scene& scene, int frames) {
    for (int i = 0; i < frames; ++i) {
        stepFrame();
        scene.keep();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Scene* scene = argc > 1 ? findScene(argv[1]) : nullptr;
    if (!scene) {
        std::fprintf(stderr, "usage: frame_instructions quiet1|busy4|crowded4 [frames]\n");
        return 2;
    }
    const int frames = argc > 2 ? std::atoi(argv[2]) : 20;
    openGame();
    missionFrameDelay = 0;
    scene->start();
    // Warm-up, not counted: glyph caches and the like are filled once.
    for (int i = 0; i < 3; ++i) {
        stepFrame();
        scene->keep();
    }
    playFrames(*scene, frames);
    closeGame();
    return 0;
}
