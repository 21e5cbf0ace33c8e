// Pictures composed in memory in the browser. The browser's SDL keeps every
// picture on a canvas: each blit is a canvas operation of its own, and after
// each blit onto a picture that is not the screen it reads the whole picture
// back into memory (the battlefield's two thousand tiles read mission 4's
// 1040 x 240 picture back two thousand times). Here a composition's target
// is read once, the parts are copied between pixels in memory, and the
// target goes to its canvas once, at the end: a mission frame is one canvas
// operation, not a hundred.
#include <algorithm>

#include "platform/pictures.h"
#include "platform/web/heldPictures.h"

namespace {

SDL_Surface* composed = nullptr;

bool isScreen(SDL_Surface* picture) { return picture == SDL_GetVideoSurface(); }

Uint32* rowOf(SDL_Surface* picture, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
}

// One channel of a text's edge blended over what is beneath, as the canvas
// blends it; the channel sits `shift` bits up in both pixels.
inline Uint32 blendedChannel(Uint32 over, Uint32 under, Uint32 alpha, int shift) {
    const Uint32 a = over >> shift & 0xff, b = under >> shift & 0xff;
    return (a * alpha + b * (255 - alpha) + 127) / 255 << shift;
}

// As a canvas draws one pixel over another. A pixel's bytes are red, green,
// blue and alpha, in that order, so alpha is its top byte. The pictures' own
// pixels are wholly opaque or wholly transparent; a text's edges blend.
inline void drawPixel(Uint32 over, Uint32& under) {
    const Uint32 alpha = over >> 24;
    if (alpha == 255) {
        under = over;
    } else if (alpha != 0) {
        const Uint32 keptAlpha = ((under >> 24) * (255 - alpha) + 127) / 255;
        under = blendedChannel(over, under, alpha, 0) | blendedChannel(over, under, alpha, 8) |
                blendedChannel(over, under, alpha, 16) | (alpha + keptAlpha) << 24;
    }
}

// A mission frame passes through here about a hundred thousand times: one
// row of a part, its source pixels left to right, its target pixels one
// `step` (1, or -1 mirrored) apart.
void drawRow(const Uint32* in, Uint32* out, int step, int count) {
    for (int i = 0; i < count; ++i, out += step) drawPixel(in[i], *out);
}

// The part's column k lands at x + k, or at x + from.w - k mirrored; every
// pixel outside either picture is left out, as a blit clips.
void copyPart(SDL_Surface* source, SDL_Rect from, SDL_Surface* target, int x, int y, bool mirrored) {
    const int top = std::max({0, -y, -static_cast<int>(from.y)});
    const int bottom = std::min({static_cast<int>(from.h), target->h - y, source->h - from.y});
    const int firstInSource = std::max(0, -from.x);
    const int endInSource = std::min(static_cast<int>(from.w), source->w - from.x);
    const int first = mirrored ? std::max({firstInSource, x + from.w - target->w + 1}) : std::max(firstInSource, -x);
    const int end = mirrored ? std::min(endInSource, x + from.w + 1) : std::min(endInSource, target->w - x);
    if (first >= end) return;
    const int firstTargetX = mirrored ? x + from.w - first : x + first;
    for (int row = top; row < bottom; ++row)
        drawRow(rowOf(source, from.y + row) + from.x + first, rowOf(target, y + row) + firstTargetX,
                mirrored ? -1 : 1, end - first);
}

bool fourBytesEach(SDL_Surface* picture) { return picture && picture->format->BytesPerPixel == 4; }

void composePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to, bool mirrored) {
    if (!fourBytesEach(source) || !fourBytesEach(target)) return;
    holdInMemory(source);
    const SDL_Rect whole = {0, 0, static_cast<Uint16>(source->w), static_cast<Uint16>(source->h)};
    const bool alone = target != composed;
    // A held picture's canvas may be out of date: drawn outside a
    // composition, it is drawn from memory all the same, onto its target
    // read back for it alone.
    if (alone) SDL_LockSurface(target);
    copyPart(source, from ? *from : whole, target, to ? to->x : 0, to ? to->y : 0, mirrored);
    if (alone) SDL_UnlockSurface(target);
}

}  // namespace

void beginPictureComposition(SDL_Surface* target) {
    if (composed || !fourBytesEach(target)) return;
    // The screen is not read back: a mission frame covers it whole, from the
    // battlefield up. Any other target is read back once at most.
    if (isScreen(target))
        lockUnread(target);
    else
        holdInMemory(target);
    composed = target;
}

// Nothing to read back: every pixel is set here.
void beginClearedPictureComposition(SDL_Surface* target) {
    if (composed || !fourBytesEach(target)) {
        if (target) SDL_FillRect(target, nullptr, 0);
        return;
    }
    if (!heldInMemory(target)) lockUnread(target);
    for (int row = 0; row < target->h; ++row) std::fill_n(rowOf(target, row), target->w, Uint32{0});
    composed = target;
}

void composePicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to) {
    if (target == composed || heldInMemory(source))
        composePart(source, from, target, to, false);
    else
        SDL_BlitSurface(source, from, target, to);
}

void composeMirroredPicturePart(SDL_Surface* source, SDL_Rect* from, SDL_Surface* target, SDL_Rect* to) {
    if (!source || !from || !to) return;
    composePart(source, from, target, to, true);
}

// The screen goes to its canvas; any other picture stays held in memory,
// where the frames draw it from.
void endPictureComposition(SDL_Surface* target) {
    if (!target || target != composed) return;
    composed = nullptr;
    if (isScreen(target)) putScreenUnaltered(target);
}

void keepInMemory(SDL_Surface* picture) {
    if (picture) holdInMemory(picture);
}
