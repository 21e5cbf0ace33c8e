// same_pictures A B: exits with 0 when the two picture files decode, through
// the game's own SDL_image, to the same size and the same pixels, 1 when
// they do not (saying where), 2 when either cannot be read. The generated
// pictures' test uses it where zlib may have packed the same pixels into
// other bytes.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>

namespace {

// The picture as 24-bit RGB, whatever its file held; null when unreadable.
SDL_Surface* loadAsRgb(const char* path) {
    SDL_Surface* decoded = IMG_Load(path);
    if (!decoded) {
        std::fprintf(stderr, "same_pictures: cannot read %s: %s\n", path, IMG_GetError());
        return nullptr;
    }
    SDL_PixelFormat rgb{};
    rgb.BitsPerPixel = 24;
    rgb.BytesPerPixel = 3;
    rgb.Rmask = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0xff0000 : 0x0000ff;
    rgb.Gmask = 0x00ff00;
    rgb.Bmask = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0x0000ff : 0xff0000;
    rgb.Rshift = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 16 : 0;
    rgb.Gshift = 8;
    rgb.Bshift = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 0 : 16;
    rgb.alpha = 255;
    SDL_Surface* converted = SDL_ConvertSurface(decoded, &rgb, SDL_SWSURFACE);
    SDL_FreeSurface(decoded);
    if (!converted) std::fprintf(stderr, "same_pictures: cannot convert %s: %s\n", path, SDL_GetError());
    return converted;
}

// The first row whose pixels differ, or -1.
int firstDifferentRow(const SDL_Surface* a, const SDL_Surface* b) {
    const size_t rowBytes = static_cast<size_t>(a->w) * 3;
    for (int y = 0; y < a->h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
        const auto* rowB = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
        if (std::memcmp(rowA, rowB, rowBytes) != 0) return y;
    }
    return -1;
}

int compare(const char* pathA, const char* pathB) {
    SDL_Surface* a = loadAsRgb(pathA);
    SDL_Surface* b = a ? loadAsRgb(pathB) : nullptr;
    if (!a || !b) {
        if (a) SDL_FreeSurface(a);
        return 2;
    }
    int status = 0;
    if (a->w != b->w || a->h != b->h) {
        std::fprintf(stderr, "same_pictures: %s is %dx%d, %s is %dx%d\n", pathA, a->w, a->h, pathB, b->w, b->h);
        status = 1;
    } else if (const int row = firstDifferentRow(a, b); row >= 0) {
        std::fprintf(stderr, "same_pictures: %s and %s differ in row %d\n", pathA, pathB, row);
        status = 1;
    }
    SDL_FreeSurface(a);
    SDL_FreeSurface(b);
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: same_pictures A B\n");
        return 2;
    }
    return compare(argv[1], argv[2]);
}
