// The one record for everything the game draws from a picture: loaded
// images, sprite-sheet templates, and every actor of a mission.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>

// Five slots of frame numbers per action, seven actions; a list ends at -1.
constexpr int actionCount = 7;
constexpr int slotsPerAction = 5;
constexpr int animationSlots = actionCount * slotsPerAction;

struct Actor {
    // The sprite-sheet part: what loadSheet fills. An actor made from a
    // template copies its grid, the four numbers after the picture.
    SDL_Surface* image;
#if UINTPTR_MAX == UINT32_MAX
    // The picture's address takes eight bytes on every build, so that an
    // actor's numbers lie at the same places everywhere: the battle's state
    // is summed up byte for byte, and a game recorded on one build must add
    // up the same on another.
    uint32_t imageHigh;
#endif
    int32_t rows;
    int32_t columns;
    int32_t frameWidth;
    int32_t frameHeight;

    int32_t action;
    int32_t x;
    int32_t y;
    int32_t facing;  // 1 drawn as stored, anything else mirrored
    int32_t frame;
    int32_t frameIndex;
    std::array<int32_t, animationSlots> animation;
    int32_t height;
    int32_t width;
    int32_t minY;
    int32_t maxY;
    int32_t maxX;
    int32_t minX;
    int32_t step;
    int32_t direction;  // 0 toward smaller x, 1 toward larger x
    int32_t frameDelay;
    int32_t stepCounter;
    int32_t fireLatch;
    int32_t active;
    int32_t life;
};

// Gives `actor` the template's grid, the sprite-sheet part but its picture:
// the picture stays with the template, and the drawing takes it from there.
inline void copySheetGrid(Actor& actor, const Actor& sheet) {
    actor.rows = sheet.rows;
    actor.columns = sheet.columns;
    actor.frameWidth = sheet.frameWidth;
    actor.frameHeight = sheet.frameHeight;
}
