#include "assets/maps.h"

#include <initializer_list>

namespace assets {
namespace {

using Rows = std::initializer_list<std::initializer_list<int32_t>>;

// The base's structures, rows top to bottom. Their cells are not neighbours
// in the tile sheet, so each is listed whole.
constexpr Rows bunker{{10, 11, 12}, {30, 31, 32}, {51, 52, 53}};
constexpr Rows landingPad{{94, 95, 96, 97}, {114, 115, 116, 117}, {134, 136, 137, 138}};
constexpr Rows tent{{412, 411}, {409, 410}};
constexpr int32_t twig = 5;
constexpr int32_t bush = 88;
constexpr int32_t desert = 1;

struct Spot {
    int row, column;
};

// A map under construction: plain desert everywhere until something is put.
template <int Columns>
struct Map {
    std::array<int32_t, Columns * mapRows> tiles{};

    constexpr Map() {
        for (auto& tile : tiles) tile = desert;
    }
    constexpr void put(int row, int column, int32_t value) { tiles[row * Columns + column] = value; }
    constexpr void put(std::initializer_list<Spot> spots, int32_t value) {
        for (const Spot& s : spots) put(s.row, s.column, value);
    }
    constexpr void place(int row, int column, Rows structure) {
        int r = row;
        for (const auto& line : structure) {
            int c = column;
            for (int32_t value : line) put(r, c++, value);
            ++r;
        }
    }
};

constexpr std::initializer_list<Spot> mission3Twigs{{0, 22}, {1, 1},  {1, 48},  {5, 6},   {5, 31}, {7, 39},
                                                    {9, 48}, {14, 0}, {14, 6}, {14, 24}, {14, 36}};
constexpr std::initializer_list<Spot> mission4Twigs{{0, 2},  {0, 30},  {2, 11},  {4, 20}, {4, 45},
                                                    {5, 63}, {7, 1},   {8, 12},  {9, 33}, {9, 49},
                                                    {12, 22}, {13, 30}, {14, 1}, {14, 61}};

// Mission 1: the base stands at the right edge.
constexpr auto mission1Ground = [] {
    Map<20> m;
    m.place(8, 15, landingPad);
    return m.tiles;
}();
constexpr auto mission1Objects = [] {
    Map<20> m;
    m.put({{3, 18}, {3, 19}, {4, 18}, {4, 19}, {7, 15}, {7, 16}, {11, 19}}, 0);
    m.place(5, 17, bunker);
    // The pad again, its right column under the tent but for (8, 18).
    m.place(8, 15, landingPad);
    m.place(9, 18, tent);
    return m.tiles;
}();

// Mission 2: the base stands at the right edge.
constexpr auto mission2Ground = [] {
    Map<30> m;
    m.put({{0, 10}, {2, 1}, {2, 23}, {3, 18}, {7, 26}, {8, 6}, {9, 16}, {13, 24}, {14, 5}}, twig);
    m.put({{0, 17}, {4, 8}, {14, 0}, {14, 12}}, bush);
    return m.tiles;
}();
constexpr auto mission2Objects = [] {
    Map<30> m;
    m.place(5, 28, tent);
    m.place(10, 28, tent);
    m.place(7, 27, bunker);
    return m.tiles;
}();

// Mission 3: the base stands in the middle, so the enemy comes from both sides.
constexpr auto mission3Ground = [] {
    Map<50> m;
    m.put(mission3Twigs, twig);
    return m.tiles;
}();
constexpr auto mission3Objects = [] {
    Map<50> m;
    m.put(mission3Twigs, twig);
    m.place(0, 24, {{0, 183, 184}, {201, 202, 203}, {221, 222, 223}, {242, 243, 244}});
    m.put(0, 24, desert);  // the hut's top row covers only its two right columns
    m.put(3, 23, 0);
    m.place(4, 23, bunker);
    m.put(5, 26, 15);
    m.put(6, 26, 35);
    m.place(7, 23, {{44, 73, 72, 56}});
    m.put(8, 22, 0);
    m.place(8, 23, landingPad);
    return m.tiles;
}();

// Mission 4: the base, a column of tents, stands in the middle.
constexpr auto mission4Ground = [] {
    Map<65> m;
    m.put(mission4Twigs, twig);
    return m.tiles;
}();
constexpr auto mission4Objects = [] {
    Map<65> m;
    m.put(mission4Twigs, twig);
    for (int row : {1, 3, 6, 10}) m.place(row, 34, tent);
    return m.tiles;
}();

}  // namespace

const std::array<MapTiles, missionCount> missionMaps{{
    {20, mission1Ground.data(), mission1Objects.data()},
    {30, mission2Ground.data(), mission2Objects.data()},
    {50, mission3Ground.data(), mission3Objects.data()},
    {65, mission4Ground.data(), mission4Objects.data()},
}};

}  // namespace assets
