// Pictures made ready for the browser's screen. The browser's SDL ignores
// colour keys and has a 32-bit screen, so a picture is turned here into what
// the handheld shows: every colour cut to the 16-bit screen's precision, and
// the key colour (matched at that precision, as the handheld matches it)
// made fully transparent through alpha.
#include "platform/pictures.h"
#include "platform/web/heldPictures.h"

namespace {

// A channel cut to `bits` bits and widened back as SDL widens a 16-bit
// pixel's channel: the high bits repeated into the low ones.
constexpr Uint8 atScreenPrecision(Uint8 value, int bits) {
    const int kept = value >> (8 - bits);
    return static_cast<Uint8>(kept << (8 - bits) | kept >> (2 * bits - 8));
}

struct Colour {
    Uint8 red, green, blue;
};

// The handheld's screen: 5 bits of red, 6 of green, 5 of blue.
constexpr Colour onScreen(Colour c) {
    return {atScreenPrecision(c.red, 5), atScreenPrecision(c.green, 6), atScreenPrecision(c.blue, 5)};
}

constexpr bool operator==(Colour a, Colour b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

static_assert(onScreen({255, 0, 255}) == Colour{255, 0, 255}, "magenta stays magenta");
static_assert(onScreen({250, 3, 252}) == Colour{255, 0, 255}, "close colours meet the key");

// Red, green, blue and alpha bytes in that order in memory, as the browser's
// canvas holds them.
SDL_Surface* makeRgbaPicture(int width, int height) {
    return SDL_CreateRGBSurface(SDL_SWSURFACE | SDL_SRCALPHA, width, height, 32, 0x000000ff, 0x0000ff00,
                                0x00ff0000, 0xff000000);
}

Uint32 pixelAt(const SDL_Surface& picture, int x, int y) {
    const Uint8* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
    const Uint8* at = row + x * picture.format->BytesPerPixel;
    switch (picture.format->BytesPerPixel) {
        case 1: return *at;
        case 2: return *reinterpret_cast<const Uint16*>(at);
        case 3: return static_cast<Uint32>(at[0] | at[1] << 8 | at[2] << 16);
        default: return *reinterpret_cast<const Uint32*>(at);
    }
}

// What the browser decodes a picture into: red, green, blue and alpha bytes.
bool bytesInCanvasOrder(const SDL_PixelFormat& format) {
    return format.BytesPerPixel == 4 && format.Rmask == 0x000000ff && format.Gmask == 0x0000ff00 &&
           format.Bmask == 0x00ff0000;
}

// Read straight from memory where the bytes allow: asking the browser's SDL
// for each pixel's colour is a call out to script a pixel, which made a
// briefing's picture a long task of its own.
Colour colourAt(const SDL_Surface& decoded, int x, int y) {
    if (bytesInCanvasOrder(*decoded.format)) {
        const Uint8* at = static_cast<const Uint8*>(decoded.pixels) + y * decoded.pitch + x * 4;
        return {at[0], at[1], at[2]};
    }
    Colour c{};
    SDL_GetRGB(pixelAt(decoded, x, y), decoded.format, &c.red, &c.green, &c.blue);
    return c;
}

}  // namespace

SDL_Surface* preparePicture(SDL_Surface* decoded, int keyRed, int keyGreen, int keyBlue) {
    SDL_Surface* picture = makeRgbaPicture(decoded->w, decoded->h);
    if (!picture) return nullptr;
    const bool keyed = keyRed >= 0 && keyGreen >= 0 && keyBlue >= 0;
    const Colour key = onScreen({static_cast<Uint8>(keyRed), static_cast<Uint8>(keyGreen), static_cast<Uint8>(keyBlue)});
    // A browser surface's pixels are only in memory while it is locked. The
    // new picture's canvas is not read back: every pixel is written below.
    SDL_LockSurface(decoded);
    lockUnread(picture);
    for (int y = 0; y < decoded->h; ++y) {
        Uint8* out = static_cast<Uint8*>(picture->pixels) + y * picture->pitch;
        for (int x = 0; x < decoded->w; ++x, out += 4) {
            const Colour c = onScreen(colourAt(*decoded, x, y));
            out[0] = c.red;
            out[1] = c.green;
            out[2] = c.blue;
            out[3] = keyed && c == key ? 0 : 255;
        }
    }
    SDL_UnlockSurface(picture);
    notePixelsInMemory(picture);
    SDL_UnlockSurface(decoded);
    return picture;
}
