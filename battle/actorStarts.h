// What every kind of actor holds when a mission starts, and the animation
// scripts parsed into it. `keep` marks a field the set-up leaves alone.
#pragma once

#include <array>
#include <climits>
#include <cstdint>

constexpr int32_t keep = INT32_MIN;

struct ActorStart {
    int32_t action, x, y, facing, frame, frameIndex;
    int32_t height, width, minY, maxY, maxX, minX, step, direction;
    int32_t frameDelay, stepCounter, fireLatch, active, life;
};

// Columns of the start table, in its order.
//                                     act   x    y  fac fr fi   h   w minY maxY maxX minX step dir delay cnt latch act life
constexpr ActorStart crosshairStart{     1, 270, 135, 1, 0, 0,  16, 16, 20, 224, 304,   0, 5, 0, keep, keep, 0, 1, 1};
constexpr ActorStart shotStart{          1, 270, 135, 1, 0, 0,  16, 16, 20, 224, 304,   0, 4, 0, keep, keep, 0, 0, 1};
constexpr ActorStart blueSoldierStart{   0,   0,  30, 1, 0, 0,  14, 16, 18, 226, 260, -50, 1, 1,    0,    0, 0, 0, 1};
constexpr ActorStart greenSoldierStart{  0,   0,   0, 1, 0, 0,  14, 16, 18, 226, 260, -50, 1, 1,    0,    0, 0, 0, 1};
// A corpse's life of 180 is never counted down: each one laid gets
// corpseLifetime (160 frames, decals.cpp).
constexpr ActorStart corpseStart{        4,   0,   0, 1, 0, 0,  14, 16, 18, 226, 304, -20, 1, 1,    0,    0, 0, 0, 180};
// The vehicles' height and width are their pictures' width and height.
// Their step of 4 holds only until they first walk, when it becomes 1 like
// every enemy's (enemies.cpp); the jeep's life of 6 holds only until it is
// first destroyed, when both vehicles come back with vehicleLife, 10
// (decals.cpp).
constexpr ActorStart jeepStart{          1, -20, 135, 1, 0, 0,  32, 26, 20, 208, 294,   0, 4, 1,    0,    0, 0, 1, 6};
constexpr ActorStart tankStart{          1, -20,  85, 1, 0, 0,  31, 25, 20, 209, 295,   0, 4, 1,    0,    0, 0, 1, 10};
constexpr ActorStart wreckStart{         5,   0,   0, 1, 0, 0,  48, 48,  0, 192, 992,   0, 0, 1,    0,    0, keep, 0, keep};
constexpr ActorStart eventExplosionStart{6,   0,   0, 1, 0, 0,  43, 48,  0, 197, 992,   0, 0, 1,    0,    0, keep, 0, keep};

struct Script {
    int action;
    const char* frames;
};

// Parsed in this order: a list longer than five frames runs into the next
// action's slots, and only a later parse of that action cuts it again.
constexpr std::array<Script, 3> aimScripts{{{0, "0"}, {1, "0"}, {2, "0"}}};
constexpr std::array<Script, 5> blueSoldierScripts{
    {{0, "0, 1, 2"}, {1, "0, 1, 2"}, {2, "0, 1, 2"}, {3, "15, 16"}, {4, "15, 16"}}};
constexpr std::array<Script, 5> greenSoldierScripts{
    {{0, "6, 7, 8"}, {1, "6, 7, 8"}, {2, "0, 1, 2"}, {3, "12, 13"}, {4, "12, 13"}}};
constexpr std::array<Script, 5> corpseScripts{{{0, "13"}, {1, "13"}, {2, "13"}, {3, "13"}, {4, "13"}}};
constexpr std::array<Script, 6> vehicleScripts{{{0, "0"}, {1, "0"}, {2, "0"}, {3, "0"}, {4, "0"}, {5, "0"}}};
// Action 5, the one the wreck plays, comes last so its six frames survive.
constexpr std::array<Script, 5> wreckScripts{{{0, "0, 1, 2, 3, 4, 5"}, {1, "0, 1, 2, 3, 4, 5"},
                                              {4, "0, 1, 2, 3, 4, 5"}, {3, "0, 1, 2, 3, 4, 5"},
                                              {5, "0, 1, 2, 3, 4, 5"}}};
constexpr std::array<Script, 5> eventExplosionScripts{
    {{0, "0, 1, 2, 3"}, {1, "0, 1, 2, 3"}, {4, "0, 1, 2, 3"}, {3, "0, 1, 2, 3"}, {6, "0, 1, 2, 3"}}};
