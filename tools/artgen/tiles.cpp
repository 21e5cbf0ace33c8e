// The battlefield tile sheet: 45 x 10 cells of 16 x 16. A map value t >= 1
// picks cell t - 1, read left to right, top to bottom. The structures of
// the base are drawn whole on scratch canvases and cut into the cells their
// map values name, which are scattered over the sheet; every other cell is
// filled row by row with a family of desert details.
#include <initializer_list>

#include "images.h"
#include "palette.h"
#include "tiles_common.h"
#include "tiles_fill.h"

namespace art {

namespace {

using tiles::kCell;

int columnOf(int value) { return (value - 1) % tiles::kSheetColumns; }
int rowOf(int value) { return (value - 1) / tiles::kSheetColumns; }

void putCell(Canvas& sheet, int value, const Canvas& src, int sx, int sy) {
    sheet.blit(src, sx, sy, kCell, kCell, columnOf(value) * kCell, rowOf(value) * kCell);
}

// Cuts a structure into cells: values[row][column], 0 where no cell is cut.
void cutStructure(Canvas& sheet, const Canvas& drawing,
                  std::initializer_list<std::initializer_list<int>> values, bool used[]) {
    int row = 0;
    for (const auto& line : values) {
        int column = 0;
        for (int value : line) {
            if (value > 0) {
                putCell(sheet, value, drawing, column * kCell, row * kCell);
                used[value - 1] = true;
            }
            ++column;
        }
        ++row;
    }
}

void placeStructures(Canvas& sheet, bool used[]) {
    // The bunker block, the shadow cells to its right (15, 35) and the
    // shadow row below it (44, 73, 72, with 56 at the corner).
    cutStructure(sheet, tiles::drawBunker(),
                 {{10, 11, 12, 0}, {30, 31, 32, 15}, {51, 52, 53, 35}, {44, 73, 72, 56}}, used);
    cutStructure(sheet, tiles::drawLandingPad(),
                 {{94, 95, 96, 97}, {114, 115, 116, 117}, {134, 136, 137, 138}}, used);
    cutStructure(sheet, tiles::drawHut(),
                 {{0, 183, 184}, {201, 202, 203}, {221, 222, 223}, {242, 243, 244}}, used);
    cutStructure(sheet, tiles::drawTent(), {{412, 411}, {409, 410}}, used);
}

void placeGroundCells(Canvas& sheet, bool used[]) {
    const Canvas ground = tiles::groundCell();
    putCell(sheet, 1, ground, 0, 0);
    putCell(sheet, 5, tiles::twigCell(0), 0, 0);
    putCell(sheet, 88, tiles::bushCell(0), 0, 0);
    used[0] = used[4] = used[87] = true;
}

// Every free cell of a sheet row gets the next cell of that row's family
// list, so related variants sit together in runs.
void fillFreeCells(Canvas& sheet, const bool used[]) {
    for (int row = 0; row < tiles::kSheetRows; ++row) {
        int next = 0;
        for (int column = 0; column < tiles::kSheetColumns; ++column) {
            const int value = row * tiles::kSheetColumns + column + 1;
            if (used[value - 1]) continue;
            putCell(sheet, value, tiles::fillerCell(row, next++), 0, 0);
        }
    }
}

}  // namespace

Canvas makeTileSheet() {
    Canvas sheet(tiles::kSheetColumns * kCell, tiles::kSheetRows * kCell, kTileKey);
    bool used[tiles::kSheetColumns * tiles::kSheetRows] = {};
    placeStructures(sheet, used);
    placeGroundCells(sheet, used);
    fillFreeCells(sheet, used);
    return sheet;
}

}  // namespace art
