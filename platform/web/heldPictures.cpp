#include "platform/web/heldPictures.h"

#include <emscripten.h>

namespace {

// The browser's SDL keeps its own record of each picture, which is gone with
// the picture: a note made there cannot outlive it and mislead a new picture
// given the same address.
EM_JS(int, timesLocked, (SDL_Surface * picture), {
    var record = SDL.surfaces[picture];
    return record ? record.locked : 0;
});

EM_JS(int, knownInMemory, (SDL_Surface * picture), {
    var record = SDL.surfaces[picture];
    return record && record.pixelsInMemory ? 1 : 0;
});

// The browser's SDL would copy the memory into a picture of its own and set
// every pixel's alpha first; the canvas takes the memory as it is instead.
EM_JS(void, putMemoryOnCanvas, (SDL_Surface * screen), {
    var record = SDL.surfaces[screen];
    if (!record || !record.locked || --record.locked > 0) return;
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, record.buffer, record.width * record.height * 4);
    record.ctx.putImageData(new ImageData(bytes, record.width, record.height), 0, 0);
});

}  // namespace

void lockUnread(SDL_Surface* picture) {
    // With both off, the lock leaves memory and canvas as they are.
    EM_ASM({
        SDL.defaults.discardOnLock = true;
        SDL.defaults.opaqueFrontBuffer = false;
    });
    SDL_LockSurface(picture);
    EM_ASM({
        SDL.defaults.discardOnLock = false;
        SDL.defaults.opaqueFrontBuffer = true;
    });
}

void notePixelsInMemory(SDL_Surface* picture) {
    EM_ASM({
        var record = SDL.surfaces[$0];
        if (record) record.pixelsInMemory = true;
    }, picture);
}

void holdInMemory(SDL_Surface* picture) {
    if (timesLocked(picture) > 0) return;
    if (knownInMemory(picture))
        lockUnread(picture);
    else
        SDL_LockSurface(picture);
}

bool heldInMemory(SDL_Surface* picture) { return picture && timesLocked(picture) > 0; }

void putScreenUnaltered(SDL_Surface* screen) { putMemoryOnCanvas(screen); }
