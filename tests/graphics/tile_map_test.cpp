// Tiles and maps drawn from a sheet whose every cell has its own colour.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/tileMap.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

using testing_support::Colour;
using testing_support::colourAt;

// Draws single tiles and whole maps from a generated sheet, then reads pixels back to see which
// cell landed where. Each cell has its own colour, so a colour on the screen identifies a sheet
// column and row, and a key-coloured pixel in each cell's corner shows whether transparency works.
// The drawing takes the sheet's grid from the frame size, so SetUp has to widen the frame after
// loading.
constexpr Colour black{0, 0, 0};

// Green counts the sheet column and red the sheet row, in steps that stay
// distinct in 16 bits.
Colour cellColour(int column, int row) { return {8 + 24 * row, 8 + 5 * column, 100}; }

class Tiles : public testing_support::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const auto bytes = testing_support::pictureBytes(720, 160, [](int x, int y) {
            // One key pixel per cell, to see that the key applies.
            if (x % 16 == 15 && y % 16 == 15) return Colour{240, 0, 240};
            return cellColour(x / 16, y / 16);
        });
        loadSheet(sheet, bytes.data(), static_cast<int32_t>(bytes.size()), 240, 0, 240, 10, 45);
        ASSERT_NE(sheet.image, nullptr);
        // As the mission set-up leaves it: the whole sheet as one frame.
        sheet.frameWidth = 720;
        // The grid is the frame size divided by 16: 720 / 16 = 45 columns and 160 / 16 = 10 rows.
        sheet.frameHeight = 160;
        testing_support::fill(screen, black);
    }
    void TearDown() override {
        freeImage(sheet);
        ScreenTest::TearDown();
    }
    Colour stored(Colour c) { return testing_support::asStored(screen, c); }

    Actor sheet{};
};

TEST_F(Tiles, ValueSelectsTheCellCountedRowByRowFromOne) {
    // A value v shows column (v - 1) % 45 of row (v - 1) / 45: 200 gives 199, which is column 19
    // of row 4. Values must lie above 0 and below 450, the number of cells, so 449 is the last one
    // drawn.
    const struct { int value; bool drawn; int column, row; } cases[] = {
        {1, true, 0, 0},   {45, true, 44, 0}, {46, true, 0, 1},   {449, true, 43, 9}, {200, true, 19, 4},
        {0, false, 0, 0},  {450, false, 0, 0}, {451, false, 0, 0}, {-1, false, 0, 0}, {-46, false, 0, 0},
    };
    for (const auto& c : cases) {
        testing_support::fill(screen, black);
        drawTile(sheet, screen, 32, 48, c.value);
        EXPECT_EQ(colourAt(screen, 32, 48), c.drawn ? stored(cellColour(c.column, c.row)) : black) << c.value;
        EXPECT_EQ(colourAt(screen, 47, 63), black) << "the key pixel of value " << c.value;
        EXPECT_EQ(colourAt(screen, 48, 48), black) << "16 pixels wide, value " << c.value;
    }
}

TEST_F(Tiles, SheetGridComesFromTheFrameSize) {
    sheet.frameWidth = 16;  // as loaded, before any mission set-up
    sheet.frameHeight = 16;
    drawTile(sheet, screen, 0, 0, 1);
    EXPECT_EQ(colourAt(screen, 0, 0), black) << "a 1 x 1 grid holds no value but 0";
}

// A 65-column map whose value at column k shows sheet cell (k mod 45, row mod 10).
struct ColumnMap {
    // map points into this vector, so the struct must outlive each use of its map, and a copy's
    // map would still point at the original's tiles.
    std::vector<int32_t> tiles;
    TileMap map;
    ColumnMap() : tiles(65 * 15) {
        // Row 12, column 50 holds 2 * 45 + 5 + 1 = 96, which is sheet column 5 of row 2.
        for (int r = 0; r < 15; ++r)
            for (int k = 0; k < 65; ++k) tiles[r * 65 + k] = (r % 10) * 45 + k % 45 + 1;
        map = {65, 15, 1040, tiles.data()};
    }
};

TEST_F(Tiles, DrawMapShowsTheColumnsTheCameraSees) {
    ColumnMap columns;
    // A tile boundary, half a tile, one tile and a pixel, and the largest scroll, 1040 - 320.
    for (int scroll : {0, 8, 17, 720}) {
        testing_support::fill(screen, black);
        drawMap(sheet, scroll, 0, columns.map, screen);
        for (int x = 0; x < 320; ++x) {
            if ((x + scroll) % 16 == 15) continue;  // the key pixel's column
            const int k = (x + scroll) / 16;
            for (int y : {0, 100, 233}) {
                ASSERT_EQ(colourAt(screen, x, y), stored(cellColour(k % 45, y / 16 % 10)))
                    << "scroll " << scroll << " screen (" << x << ", " << y << ")";
            }
        }
    }
}

TEST_F(Tiles, LargestScrollOfTheWidestMapShowsItsLastTwentyColumns) {
    ColumnMap columns;
    drawMap(sheet, 720, 0, columns.map, screen);
    EXPECT_EQ(colourAt(screen, 0, 0), stored(cellColour(45 % 45, 0))) << "column 45 at the left edge";
    // Pixel 318 + 720 = 1038 is 64 * 16 + 14, so it lies in column 64, which shows sheet column
    // 19.
    EXPECT_EQ(colourAt(screen, 318, 0), stored(cellColour(64 % 45, 0))) << "column 64 at the right edge";
}

TEST_F(Tiles, PositionsOutsideTheMapDrawNothing) {
    std::vector<int32_t> tiles(20 * 15, 1);
    const TileMap narrow{20, 15, 320, tiles.data()};
    // Scrolled by 8, the 320-pixel map ends at screen column 311.
    drawMap(sheet, 8, 0, narrow, screen);
    EXPECT_EQ(colourAt(screen, 312, 0), black) << "column 20 does not exist";
    EXPECT_EQ(colourAt(screen, 311, 0), stored(cellColour(0, 0)));
}

TEST_F(Tiles, ZeroLetsTheLayerBelowShowThrough) {
    std::vector<int32_t> ground(20 * 15, 2), objects(20 * 15, 0);
    // Row 3, column 4 lands at (64, 48). Value 46 is the first cell of the sheet's second row,
    // while the neighbour at x 80 keeps the ground's value 2.
    objects[3 * 20 + 4] = 46;
    drawMap(sheet, 0, 0, TileMap{20, 15, 320, ground.data()}, screen);
    drawMap(sheet, 0, 0, TileMap{20, 15, 320, objects.data()}, screen);
    EXPECT_EQ(colourAt(screen, 64, 48), stored(cellColour(0, 1)));
    EXPECT_EQ(colourAt(screen, 80, 48), stored(cellColour(1, 0)));
}

}  // namespace
