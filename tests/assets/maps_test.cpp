// The four battlefields: their tile values cell by cell, and what the screen
// shows when both layers are drawn with the game's own tile sheet.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "assets/loadAssets.h"
#include "assets/maps.h"
#include "battle/setupMission.h"
#include "graphics/tileMap.h"
#include "support/pictures.h"
#include "support/screen_fixture.h"

namespace {

// Row and column count from 0; the value is the tile's number in the sheet counted from 1, and 0
// leaves the cell undrawn.
struct Cell {
    int row, column, value;
};

// Every cell that is not plain desert (1), written out one by one.
std::vector<Cell> cells(std::initializer_list<Cell> list) { return list; }

// Turns a block of tile values into cells with its top left at (row, column): in `structureAt(5,
// 17, bunker)` the 32 lands on row 6, column 19. Rows may differ in length, as in mission 1's
// cut-down pad.
std::vector<Cell> structureAt(int row, int column, std::vector<std::vector<int>> rows) {
    std::vector<Cell> out;
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) out.push_back({row + int(r), column + int(c), rows[r][c]});
    return out;
}

std::vector<Cell> join(std::vector<std::vector<Cell>> parts) {
    std::vector<Cell> out;
    for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Gives one value to scattered spots, each a (row, column) pair.
std::vector<Cell> valuesAt(int value, std::vector<std::pair<int, int>> spots) {
    std::vector<Cell> out;
    for (auto [r, c] : spots) out.push_back({r, c, value});
    return out;
}

// Used for both layers of mission 3: the object layer holds opaque desert wherever nothing else is
// listed, so a twig on the ground layer alone would be covered.
const std::vector<std::pair<int, int>> mission3Twigs{{0, 22}, {1, 1}, {1, 48}, {5, 6}, {5, 31}, {7, 39},
                                                     {9, 48}, {14, 0}, {14, 6}, {14, 24}, {14, 36}};
const std::vector<std::pair<int, int>> mission4Twigs{{0, 2}, {0, 30}, {2, 11}, {4, 20}, {4, 45}, {5, 63}, {7, 1},
                                                     {8, 12}, {9, 33}, {9, 49}, {12, 22}, {13, 30}, {14, 1}, {14, 61}};
// The last row goes from 134 to 136 on purpose of the listed data: 135 is not part of the block.
const std::vector<std::vector<int>> pad{{94, 95, 96, 97}, {114, 115, 116, 117}, {134, 136, 137, 138}};
const std::vector<std::vector<int>> bunker{{10, 11, 12}, {30, 31, 32}, {51, 52, 53}};

struct Layers {
    std::vector<Cell> ground, objects;
};

// One entry per mission in order, ground before objects. A cell left out means desert (1), so an
// empty object cell must be listed with value 0. Mission 1 repeats most of its pad among the
// objects, with 412, 411, 409 and 410 taking over at its right edge.
std::vector<Layers> expectedMaps() {
    return {
        {structureAt(8, 15, pad),
         join({valuesAt(0, {{3, 18}, {3, 19}, {4, 18}, {4, 19}, {7, 15}, {7, 16}, {11, 19}}),
               structureAt(5, 17, bunker), structureAt(8, 15, {{94, 95, 96, 97}, {114, 115, 116}, {134, 136, 137}}),
               cells({{9, 18, 412}, {9, 19, 411}, {10, 18, 409}, {10, 19, 410}})})},
        {join({valuesAt(5, {{0, 10}, {2, 1}, {2, 23}, {3, 18}, {7, 26}, {8, 6}, {9, 16}, {13, 24}, {14, 5}}),
               valuesAt(88, {{0, 17}, {4, 8}, {14, 0}, {14, 12}})}),
         join({structureAt(5, 28, {{412, 411}, {409, 410}}), structureAt(10, 28, {{412, 411}, {409, 410}}),
               structureAt(7, 27, bunker)})},
        {valuesAt(5, mission3Twigs),
         join({valuesAt(5, mission3Twigs), cells({{0, 25, 183}, {0, 26, 184}}),
               structureAt(1, 24, {{201, 202, 203}, {221, 222, 223}, {242, 243, 244}}), cells({{3, 23, 0}}),
               structureAt(4, 23, bunker), cells({{5, 26, 15}, {6, 26, 35}}),
               structureAt(7, 23, {{44, 73, 72, 56}}), cells({{8, 22, 0}}), structureAt(8, 23, pad)})},
        {valuesAt(5, mission4Twigs),
         join({valuesAt(5, mission4Twigs), structureAt(1, 34, {{412, 411}, {409, 410}}),
               structureAt(3, 34, {{412, 411}, {409, 410}}), structureAt(6, 34, {{412, 411}, {409, 410}}),
               structureAt(10, 34, {{412, 411}, {409, 410}})})},
    };
}

void expectLayer(const int32_t* tiles, int columns, const std::vector<Cell>& listed, const char* layer, int mission) {
    std::map<std::pair<int, int>, int> expected;
    // Should a cell be listed twice, the later entry wins.
    for (const Cell& c : listed) expected[{c.row, c.column}] = c.value;
    for (int r = 0; r < assets::mapRows; ++r)
        for (int k = 0; k < columns; ++k) {
            // Looked up with `find`, because `operator[]` would insert a 0 for an unlisted cell
            // and expect an empty tile instead of desert.
            auto found = expected.find({r, k});
            EXPECT_EQ(tiles[r * columns + k], found == expected.end() ? 1 : found->second)
                << "mission " << mission << " " << layer << " (" << r << ", " << k << ")";
        }
}

TEST(MissionMaps, HoldExactlyTheListedTilesAndDesertElsewhere) {
    const auto maps = expectedMaps();
    for (int m = 0; m < assets::missionCount; ++m) {
        // Checked first because the column count is also the row stride used to index both layers.
        EXPECT_EQ(assets::missionMaps[m].columns, assets::mapColumns[m]);
        expectLayer(assets::missionMaps[m].ground, assets::missionMaps[m].columns, maps[m].ground, "ground", m + 1);
        expectLayer(assets::missionMaps[m].objects, assets::missionMaps[m].columns, maps[m].objects, "objects", m + 1);
    }
}

// Each mission's two layers drawn at scroll 0 against the tile sheet's own
// pixels: every screen cell shows the object tile's cell, and the ground
// tile's cell where the object tile is transparent or missing.
class MissionScreens : public testing_support::ScreenTest, public ::testing::WithParamInterface<int> {};

// Draws from `groundLayer` and `objectLayer` but takes its expectations from
// `assets::missionMaps`, so it also fails if the two disagree.
TEST_P(MissionScreens, ShowTheSheetCellsTheMapsName) {
    const int m = GetParam();
    loadCatalogueImage(tileSheet, "tileSheet");
    ASSERT_NE(tileSheet.image, nullptr);
    setupMission();
    const testing_support::Colour marker{1, 2, 3};
    testing_support::fill(screen, marker);
    // Ground goes first, so that the objects land on top of it.
    drawMap(tileSheet, 0, 0, groundLayer[m], screen);
    drawMap(tileSheet, 0, 0, objectLayer[m], screen);

    SDL_Surface* sheet = tileSheet.image;
    const Uint32 key = SDL_MapRGB(sheet->format, 240, 0, 240);
    // Fetches one pixel of a tile. On false it leaves `*out` alone, and the caller keeps the
    // colour of the layer below.
    const auto sheetPixel = [&](int value, int dx, int dy, Uint32* out) {
        if (value < 1 || value >= 450) return false;
        // The sheet has 45 tiles of 16 pixels to a row: value 412 is index 411, column 6 of row 9,
        // so its corner is at (96, 144).
        const int x = (value - 1) % 45 * 16 + dx, y = (value - 1) / 45 * 16 + dy;
        // The raw value is later compared with the screen's, so sheet and screen must share a
        // pixel format.
        const Uint32 p = testing_support::pixelAt(sheet, x, y);
        if (p == key) return false;
        *out = p;
        return true;
    };
    const int columns = assets::missionMaps[m].columns;
    int wrong = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            const int k = x / 16, r = y / 16;
            Uint32 expected = SDL_MapRGB(screen->format, marker.r, marker.g, marker.b), p;
            // Beyond the last column the marker must survive; without this test the index would
            // run on into the next row.
            if (k < columns) {
                if (sheetPixel(assets::missionMaps[m].ground[r * columns + k], x % 16, y % 16, &p)) expected = p;
                if (sheetPixel(assets::missionMaps[m].objects[r * columns + k], x % 16, y % 16, &p)) expected = p;
            }
            const Uint32 shown = testing_support::pixelAt(screen, x, y);
            // `wrong` grows only on a mismatch, and just the first five are reported one by one;
            // the check below gives the total.
            if (shown != expected && wrong++ < 5) ADD_FAILURE() << "mission " << m + 1 << " pixel (" << x << ", " << y << ")";
        }
    EXPECT_EQ(wrong, 0);
    freeImage(tileSheet);
}

INSTANTIATE_TEST_SUITE_P(EachMission, MissionScreens, ::testing::Values(0, 1, 2, 3),
                         [](const ::testing::TestParamInfo<int>& info) { return "Mission" + std::to_string(info.param + 1); });

}  // namespace
