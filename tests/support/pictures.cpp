/*
 * Builds BMP files in memory for tests, and turns Colour values into surface pixels and back. The
 * file bytes go out through two little-endian writers, headers first and then the rows. On the
 * surface side, raw values are read under the surface's lock, and SDL's own mapping for that
 * format does the colour conversion both ways. A read-back colour is therefore best compared with
 * one that has been through the same mapping.
 */
#include "support/pictures.h"

namespace testing_support {
namespace {

// Low byte first, as BMP requires whatever the host's byte order. The casts keep only the low 16
// bits of the value.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

}  // namespace

std::vector<uint8_t> pictureBytes(int width, int height, const std::function<Colour(int, int)>& paint) {
    // BMP rows are padded to a multiple of four bytes: width 5 needs 15 bytes and takes 16, width
    // 4 needs 12 and takes 12.
    const uint32_t rowBytes = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * static_cast<uint32_t>(height);
    std::vector<uint8_t> out{'B', 'M'};
    // The pixels start at 54, after a 14-byte file header and a 40-byte info header.
    put32(out, 54 + dataBytes);
    put32(out, 0);
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(width));
    // A positive height marks the rows as stored bottom-up, which the loop below must match.
    put32(out, static_cast<uint32_t>(height));
    put16(out, 1);
    put16(out, 24);
    for (int i = 0; i < 6; ++i) put32(out, 0);
    for (int y = height - 1; y >= 0; --y) {  // bottom row first
        size_t start = out.size();
        for (int x = 0; x < width; ++x) {
            Colour c = paint(x, y);
            // BMP keeps each pixel as blue, green, red.
            out.push_back(static_cast<uint8_t>(c.b));
            out.push_back(static_cast<uint8_t>(c.g));
            out.push_back(static_cast<uint8_t>(c.r));
        }
        while (out.size() - start < rowBytes) out.push_back(0);
    }
    return out;
}

void PrintTo(const Colour& colour, std::ostream* out) {
    *out << "(" << colour.r << ", " << colour.g << ", " << colour.b << ")";
}

Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
    SDL_LockSurface(surface);
    // Rows are stepped by pitch because a surface may pad them beyond width times pixel size.
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * surface->format->BytesPerPixel;
    Uint32 pixel = 0;
    switch (surface->format->BytesPerPixel) {
        case 1: pixel = *p; break;
        case 2: pixel = *reinterpret_cast<const Uint16*>(p); break;
        case 3: pixel = p[0] | p[1] << 8 | p[2] << 16; break;
        default: pixel = *reinterpret_cast<const Uint32*>(p); break;
    }
    SDL_UnlockSurface(surface);
    return pixel;
}

Colour colourAt(SDL_Surface* surface, int x, int y) {
    Uint8 r, g, b;
    SDL_GetRGB(pixelAt(surface, x, y), surface->format, &r, &g, &b);
    return {r, g, b};
}

void fill(SDL_Surface* surface, Colour colour) {
    SDL_FillRect(surface, nullptr,
                 SDL_MapRGB(surface->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                            static_cast<Uint8>(colour.b)));
}

// Maps the colour to a pixel value and back without touching the surface's pixels, so the result
// has the same rounding that colourAt gives after a fill.
Colour asStored(SDL_Surface* surface, Colour colour) {
    Uint32 pixel = SDL_MapRGB(surface->format, static_cast<Uint8>(colour.r), static_cast<Uint8>(colour.g),
                              static_cast<Uint8>(colour.b));
    Uint8 r, g, b;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    return {r, g, b};
}

}  // namespace testing_support
