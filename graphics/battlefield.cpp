#include "graphics/battlefield.h"

#include "platform/pictures.h"

namespace {

SDL_Surface* battlefield = nullptr;
// The layers the picture was drawn from.
const int32_t* composedGround = nullptr;
const int32_t* composedObjects = nullptr;

// Tile by tile, as drawTile draws them, within one composition of the picture.
void drawWholeLayer(const Actor& sheet, const TileMap& layer) {
    for (int32_t row = 0; row < layer.rows; ++row)
        for (int32_t column = 0; column < layer.columns; ++column) {
            SDL_Rect source;
            // A tile that is not on the sheet leaves what is already there: the ground under the
            // object layer, the cleared picture under the ground.
            if (!tileOnSheet(sheet, layer.tiles[row * layer.columns + column], source)) continue;
            SDL_Rect place = {static_cast<Sint16>(tileSize * column), static_cast<Sint16>(tileSize * row), 0, 0};
            composePicturePart(sheet.image, &source, battlefield, &place);
        }
}

bool makePicture(const SDL_PixelFormat& format, int width, int height) {
    // A picture of the same size and depth is used again, which saves a new surface when the next
    // map has equal dimensions.
    if (battlefield && battlefield->w == width && battlefield->h == height &&
        battlefield->format->BitsPerPixel == format.BitsPerPixel)
        return true;
    releaseBattlefield();
    battlefield = SDL_CreateRGBSurface(SDL_SWSURFACE, width, height, format.BitsPerPixel, format.Rmask,
                                       format.Gmask, format.Bmask, 0);
    return battlefield != nullptr;
}

}  // namespace

void composeBattlefield(const Actor& sheet, const TileMap& ground, const TileMap& objects) {
    // Cleared first, so that after either early return battlefieldComposedOf answers false even if
    // an old surface is still held.
    composedGround = composedObjects = nullptr;
    if (!sheet.image || !ground.tiles || !objects.tiles) return;
    if (!makePicture(*sheet.image->format, ground.columns * tileSize, ground.rows * tileSize)) return;
    beginClearedPictureComposition(battlefield);
    // Ground before objects, because the second layer is drawn over the first.
    drawWholeLayer(sheet, ground);
    drawWholeLayer(sheet, objects);
    endPictureComposition(battlefield);
    composedGround = ground.tiles;
    composedObjects = objects.tiles;
}

// Compares addresses, not contents: tiles changed in place would still count as composed.
bool battlefieldComposedOf(const TileMap& ground, const TileMap& objects) {
    return battlefield && ground.tiles && composedGround == ground.tiles && composedObjects == objects.tiles;
}

void drawBattlefield(int32_t scrollX, int32_t scrollY, SDL_Surface* target) {
    if (!battlefield || !target) return;
    SDL_Rect seen = {static_cast<Sint16>(scrollX), static_cast<Sint16>(scrollY), static_cast<Uint16>(target->w),
                     static_cast<Uint16>(target->h)};
    SDL_Rect place = {0, 0, 0, 0};
    composePicturePart(battlefield, &seen, target, &place);
}

void releaseBattlefield() {
    if (battlefield) SDL_FreeSurface(battlefield);
    battlefield = nullptr;
    composedGround = composedObjects = nullptr;
}
