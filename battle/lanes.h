// Where enemies enter each battlefield: a start x, a walking direction and
// the base line that, once crossed, overruns the base.
#pragma once

#include <array>
#include <cstdint>

struct Lane {
    int32_t x;
    int32_t direction;  // 1 toward larger x (base line is maxX), 0 toward smaller x (minX)
    int32_t baseLine;
};

constexpr int maxLanes = 8;

struct MissionLanes {
    int count;  // the random draw picks one of the first `count` lanes
    std::array<Lane, maxLanes> lanes;
};

// Indexed by mission - 1.
constexpr std::array<MissionLanes, 4> missionLanes{{
    {4, {{{-40, 1, 255}, {-25, 1, 255}, {-10, 1, 255}, {-30, 1, 255}}}},
    {4, {{{-40, 1, 416}, {-25, 1, 416}, {-10, 1, 416}, {-30, 1, 416}}}},
    // The base stands in the middle: lanes 1 to 4 come from the left (the
    // first with a base line of its own), 5 to 8 from the right.
    {8, {{{-40, 1, 353}, {-25, 1, 373}, {-10, 1, 373}, {-30, 1, 373},
          {820, 0, 428}, {830, 0, 428}, {810, 0, 428}, {840, 0, 428}}}},
    {8, {{{1060, 0, 577}, {1070, 0, 577}, {1090, 0, 577}, {1050, 0, 577},
          {-40, 1, 546}, {-25, 1, 546}, {-10, 1, 546}, {-30, 1, 546}}}},
}};

// Rows an enemy may enter on: 20 to 219.
constexpr int32_t entryRowTop = 20;
constexpr int32_t entryRowCount = 200;
