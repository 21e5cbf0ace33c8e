// The tile values of the four battlefields, two layers each: the ground,
// and the objects drawn over it. Every map is 15 rows of 16-pixel tiles;
// 0 means no tile, and a value t shows cell t - 1 of the tile sheet.
#pragma once

#include <array>
#include <cstdint>

namespace assets {

constexpr int missionCount = 4;
constexpr int mapRows = 15;
constexpr std::array<int, missionCount> mapColumns{20, 30, 50, 65};

struct MapTiles {
    int columns;
    const int32_t* ground;
    const int32_t* objects;
};

// Indexed by mission - 1.
extern const std::array<MapTiles, missionCount> missionMaps;

}  // namespace assets
