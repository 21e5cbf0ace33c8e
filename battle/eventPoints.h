// Where the events' explosions go off.
#pragma once

#include <array>

struct Point {
    int x, y;
};

// Offsets from the camera's left edge: the reinforcements blow up the same
// stretch of screen wherever the camera stands. (30, 90) comes twice.
constexpr std::array<Point, 28> reinforcementPoints{{
    {30, 30},   {30, 90},   {30, 90},   {80, 40},   {80, 90},   {30, 110},  {30, 130},
    {30, 150},  {60, 190},  {90, 60},   {110, 90},  {110, 110}, {110, 150}, {110, 40},
    {130, 110}, {130, 30},  {130, 60},  {160, 150}, {190, 170}, {190, 30},  {190, 70},
    {160, 180}, {165, 140}, {170, 200}, {165, 210}, {10, 35},   {40, 50},   {115, 80},
}};

// The reinforcements' points with two more after the seventh, (30, 130).
constexpr std::array<Point, 30> artilleryPoints{{
    {30, 30},   {30, 90},   {30, 90},   {80, 40},   {80, 90},   {30, 110},  {30, 130},
    {30, 190},  {30, 170},
    {30, 150},  {60, 190},  {90, 60},   {110, 90},  {110, 110}, {110, 150}, {110, 40},
    {130, 110}, {130, 30},  {130, 60},  {160, 150}, {190, 170}, {190, 30},  {190, 70},
    {160, 180}, {165, 140}, {170, 200}, {165, 210}, {10, 35},   {40, 50},   {115, 80},
}};

// The base of each mission, on the battlefield (not moved by the camera).
constexpr std::array<std::array<Point, 4>, 4> overrunPoints{{
    {{{270, 120}, {275, 30}, {275, 190}, {270, 80}}},
    {{{430, 120}, {440, 30}, {435, 190}, {430, 80}}},
    {{{375, 120}, {370, 30}, {385, 190}, {390, 80}}},
    {{{545, 120}, {535, 30}, {555, 190}, {550, 80}}},
}};
