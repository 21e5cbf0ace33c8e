#include "graphics/images.h"

#include <SDL_image.h>

#include <cstring>

#include "platform/pictures.h"

SDL_Surface* screen = nullptr;
bool decodePictures = true;

namespace {

// The width and height a PNG's header gives, without decoding it: its
// signature, then the IHDR chunk's length and name, then the two sizes.
bool pngSize(const void* data, int32_t length, int32_t& width, int32_t& height) {
    static constexpr unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (!bytes || length < 24 || std::memcmp(bytes, signature, sizeof signature) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    const auto bigEndian = [bytes](int at) {
        return static_cast<int32_t>(static_cast<uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 |
                                    bytes[at + 2] << 8 | bytes[at + 3]);
    };
    width = bigEndian(16);
    height = bigEndian(20);
    return width > 0 && height > 0;
}

void takeGrid(Actor& record, int32_t width, int32_t height, int32_t rows, int32_t columns) {
    record.rows = rows;
    record.columns = columns;
    record.frameWidth = columns > 0 ? width / columns : 0;
    record.frameHeight = rows > 0 ? height / rows : 0;
}

}  // namespace

int32_t loadSheet(Actor& record, const void* data, int32_t length, int32_t keyRed, int32_t keyGreen,
                  int32_t keyBlue, int32_t rows, int32_t columns) {
    if (!decodePictures) {
        int32_t width = 0, height = 0;
        record.image = nullptr;
        if (!pngSize(data, length, width, height)) width = height = 0;
        takeGrid(record, width, height, rows, columns);
        return 0;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(data, length);
    // The loader closes the stream itself: the browser's SDL has no close
    // call of its own to reach through the stream.
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // A picture that does not decode leaves an empty record: every draw of
    // it then draws nothing instead of failing.
    record.image = decoded ? preparePicture(decoded, keyRed, keyGreen, keyBlue) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    takeGrid(record, record.image ? record.image->w : 0, record.image ? record.image->h : 0, rows, columns);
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
