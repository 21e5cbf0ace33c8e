#include "graphics/tileMap.h"

#include "platform/pictures.h"

std::array<TileMap, assets::missionCount> groundLayer{};
std::array<TileMap, assets::missionCount> objectLayer{};

namespace {

// 21 x 16 positions cover the 320 x 240 screen at any pixel offset,
// including the partly visible tiles at the right and bottom edges.
constexpr int visibleColumns = 21;
constexpr int visibleRows = 16;

}  // namespace

bool tileOnSheet(const Actor& sheet, int32_t t, SDL_Rect& source) {
    const int32_t perRow = sheet.frameWidth / tileSize;
    const int32_t sheetRows = sheet.frameHeight / tileSize;
    // Also guards the divisions below: a sheet narrower than one tile makes the product 0, which
    // rejects every value.
    if (t >= perRow * sheetRows || t <= 0 || !sheet.image) return false;
    const int32_t n = t - 1;
    // With 45 tiles per row, value 46 gives n = 45: column 0, row 1, so the source starts at (0,
    // 16).
    source = {static_cast<Sint16>(tileSize * (n % perRow)), static_cast<Sint16>(tileSize * (n / perRow)), tileSize,
              tileSize};
    return true;
}

void drawTile(const Actor& sheet, SDL_Surface* target, int32_t x, int32_t y, int32_t t) {
    SDL_Rect source;
    if (!target || !tileOnSheet(sheet, t, source)) return;
    SDL_Rect place = {static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0};
    composePicturePart(sheet.image, &source, target, &place);
}

void drawMap(const Actor& sheet, int32_t scrollX, int32_t scrollY, const TileMap& map, SDL_Surface* target) {
    if (!map.tiles) return;
    const int32_t baseColumn = scrollX / tileSize, baseRow = scrollY / tileSize;
    // At scrollX = 37 the first column is 2 and the offset 5, so that column starts at x = -5.
    const int32_t offsetX = scrollX % tileSize, offsetY = scrollY % tileSize;
    for (int i = 0; i < visibleRows; ++i) {
        const int32_t row = baseRow + i;
        if (row < 0 || row >= map.rows) continue;
        for (int j = 0; j < visibleColumns; ++j) {
            const int32_t column = baseColumn + j;
            // Without this test, a column past the edge would index into the next row's tiles.
            if (column < 0 || column >= map.columns) continue;
            drawTile(sheet, target, tileSize * j - offsetX, tileSize * i - offsetY, map.tiles[row * map.columns + column]);
        }
    }
}
