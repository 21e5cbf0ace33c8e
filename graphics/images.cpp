#include "graphics/images.h"

#include <SDL_image.h>

#include "platform/platform.h"

SDL_Surface* screen = nullptr;

int32_t loadSheet(Actor& record, const void* data, int32_t length, int32_t keyRed, int32_t keyGreen,
                  int32_t keyBlue, int32_t rows, int32_t columns) {
    SDL_RWops* stream = SDL_RWFromConstMem(data, length);
    // The loader closes the stream itself: the browser's SDL has no close
    // call of its own to reach through the stream.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // A picture that does not decode leaves an empty record: every draw of
    // it then draws nothing instead of failing.
    record.image = decoded ? preparePicture(decoded, keyRed, keyGreen, keyBlue) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    record.rows = rows;
    record.columns = columns;
    record.frameWidth = record.image && columns > 0 ? record.image->w / columns : 0;
    record.frameHeight = record.image && rows > 0 ? record.image->h / rows : 0;
    return 0;
}

void drawImage(Actor& record, int32_t x, int32_t y) {
    record.x = x;
    record.y = y;
    if (!record.image || !screen) return;
    SDL_Rect source = {0, 0, static_cast<Uint16>(record.frameWidth), static_cast<Uint16>(record.frameHeight)};
    SDL_Rect target = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    composePicturePart(record.image, &source, screen, &target);
}

namespace {

// A frame outside the sheet's grid has nothing to show; testing this first
// also keeps the source position's arithmetic within range.
bool frameOnSheet(const Actor& actor) {
    if (actor.columns <= 0 || actor.rows <= 0 || actor.frame < 0) return false;
    return static_cast<int64_t>(actor.frame) < static_cast<int64_t>(actor.rows) * actor.columns;
}

}  // namespace

void drawActor(const Actor& actor, SDL_Surface* picture, Camera camera, SDL_Surface* target) {
    if (!picture || !target || !frameOnSheet(actor)) return;
    const Sint16 sx = static_cast<Sint16>(actor.x - camera.x);
    const Sint16 sy = static_cast<Sint16>(actor.y - camera.y);
    const int left = actor.frame % actor.columns * actor.frameWidth;
    const int top = actor.frame / actor.columns * actor.frameHeight;
    SDL_Rect source = {static_cast<Sint16>(left), static_cast<Sint16>(top), static_cast<Uint16>(actor.frameWidth),
                       static_cast<Uint16>(actor.frameHeight)};
    SDL_Rect place = {sx, sy, 0, 0};
    if (actor.facing == 1)
        composePicturePart(picture, &source, target, &place);
    else
        composeMirroredPicturePart(picture, &source, target, &place);
}

void flipScreen() {
    if (screen) SDL_Flip(screen);
}

void freeImage(Actor& record) {
    if (record.image) SDL_FreeSurface(record.image);
    // The record keeps its other fields; the stale reference is cleared so a
    // second release or a late draw cannot touch freed memory.
    record.image = nullptr;
}
