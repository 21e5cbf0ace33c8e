// The pictures embedded in the program, decoded for the browser. The
// browser's SDL_image decodes them with the build of stb_image emscripten
// ships, which holds the decoder of every format stb_image knows: one
// function of 80 KB, which the browser compiles the first time it runs, in
// the middle of the first picture's load (some 80 ms on a phone four times
// slower than a desktop, the longest freeze of the page's start). Every
// picture of the game is a PNG, so here stb_image is built for PNG alone,
// and the program's own IMG_Load_RW stands in for the library's. It hands
// back the picture in memory, never put on a canvas: preparePicture reads
// it there and frees it.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <SDL_image.h>
#include <emscripten.h>
#include <stb_image.h>

#include <cstring>

#include "platform/web/heldPictures.h"

namespace {

// The browser's SDL keeps a stream's bytes in a record of its own: the
// address and length of the memory it reads, or 0 for a stream of a file.
EM_JS(const unsigned char*, streamBytes, (SDL_RWops * stream, int* length), {
    var record = SDL.rwops[stream];
    if (!record || record.bytes === undefined) return 0;
    HEAP32[length >> 2] = record.count;
    return record.bytes;
});

// Red, green, blue and alpha bytes in that order, as stb_image hands them.
SDL_Surface* pictureInMemory(const unsigned char* rgba, int width, int height) {
    SDL_Surface* picture = SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, 0x000000ff,
                                                0x0000ff00, 0x00ff0000, 0xff000000);
    if (!picture) return nullptr;
    lockUnread(picture);
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<Uint8*>(picture->pixels) + y * picture->pitch, rgba + y * width * 4,
                    static_cast<size_t>(width) * 4);
    notePixelsInMemory(picture);
    return picture;
}

}  // namespace

extern "C" SDL_Surface* IMG_Load_RW(SDL_RWops* stream, int freeStream) {
    int length = 0;
    const unsigned char* bytes = stream ? streamBytes(stream, &length) : nullptr;
    int width = 0, height = 0, channels = 0;
    unsigned char* rgba = bytes ? stbi_load_from_memory(bytes, length, &width, &height, &channels, 4) : nullptr;
    if (stream && freeStream) SDL_FreeRW(stream);
    if (!rgba) return nullptr;
    SDL_Surface* picture = pictureInMemory(rgba, width, height);
    stbi_image_free(rgba);
    return picture;
}
