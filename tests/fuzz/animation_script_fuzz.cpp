// Animation scripts: whatever the text, the parser writes only inside the
// record, every frame it writes can be drawn, every list ends, and playing
// and drawing any action never goes wrong.
#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "battle/animation.h"
#include "fuzz_support.h"
#include "graphics/images.h"

namespace {

// Marks the slots the parser did not write.
constexpr int32_t untouched = -7;
constexpr int32_t fieldMark = 4321;
constexpr int ticksPerAction = 12;

SDL_Surface* sheetPicture = nullptr;

// A 3 x 6 grid of 16 x 14 frames, like the soldiers' sheet.
Actor freshActor() {
    Actor actor{};
    actor.image = sheetPicture;
    actor.rows = 3;
    actor.columns = 6;
    actor.frameWidth = 16;
    actor.frameHeight = 14;
    actor.animation.fill(untouched);
    actor.height = actor.width = fieldMark;
    return actor;
}

void checkParsed(const Actor& actor, int action) {
    fuzzing::check(actor.height == fieldMark && actor.width == fieldMark, "nothing after the slots is written");
    for (int32_t value : actor.animation)
        fuzzing::check(value == untouched || value == listEnd || (value >= 0 && value <= largestFrameNumber),
                       "every frame written can be drawn");
    if (action < 0 || action >= actionCount) {
        for (int32_t value : actor.animation) fuzzing::check(value == untouched, "a bad action writes nothing");
        return;
    }
    for (int slot = 0; slot < slotsPerAction * action; ++slot)
        fuzzing::check(actor.animation[slot] == untouched, "earlier actions are left alone");
    bool ended = false;
    for (int slot = slotsPerAction * action; slot < animationSlots && !ended; ++slot)
        ended = actor.animation[slot] == listEnd;
    fuzzing::check(ended, "the list ends inside the record");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) std::abort();
    screen = SDL_SetVideoMode(screenWidth, screenHeight, screenDepth, SDL_SWSURFACE);
    sheetPicture = SDL_CreateRGBSurface(SDL_SWSURFACE, 96, 42, 16, 0xF800, 0x07E0, 0x001F, 0);
    if (!screen || !sheetPicture) std::abort();
    return 0;
}

// The first byte is the action (as a signed number, so bad ones come up),
// the rest the script.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const int action = static_cast<int8_t>(data[0]) % 9;
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    Actor actor = freshActor();
    parseAnimation(actor, action, script.c_str());
    checkParsed(actor, action);
    // Played as the game plays it, from any action; unwritten slots hold
    // frames outside the sheet, which must draw nothing rather than fail.
    for (int played = 0; played < actionCount; ++played) {
        setAction(actor, played);
        for (int tick = 0; tick < ticksPerAction; ++tick) {
            stepAnimation(actor);
            actor.facing = tick % 2;
            drawActor(actor, actor.image, {0, 0}, screen);
        }
    }
    return 0;
}
