#include "battle/crosshair.h"

#include <array>

#include "battle/state.h"
#include "graphics/images.h"
#include "platform/buttons.h"

namespace {

struct Move {
    Button button;
    int dx, dy;  // in steps
};

// Diagonals first; each moves only when the tests of both its axes hold.
constexpr std::array<Move, 8> moves{{
    {buttonDownRight, 1, 1},
    {buttonDownLeft, -1, 1},
    {buttonUpRight, 1, -1},
    {buttonUpLeft, -1, -1},
    {buttonLeft, -1, 0},
    {buttonRight, 1, 0},
    {buttonUp, 0, -1},
    {buttonDown, 0, 1},
}};

// The crosshair's frame advances every third update.
constexpr int32_t crosshairFrameDelay = 2;

bool mayMove(const Actor& c, const Move& m) {
    const bool xFree = m.dx > 0 ? c.x <= c.maxX : m.dx < 0 ? c.x >= c.minX : true;
    const bool yFree = m.dy > 0 ? c.y <= c.maxY : m.dy < 0 ? c.y >= c.minY : true;
    return xFree && yFree;
}

}  // namespace

void updateCrosshair(const FrameControls& controls) {
    // The shot keeps the position from before this frame's move: a shot fired
    // in the next pass is tested there.
    battle.shot.x = battle.crosshair.x;
    battle.shot.y = battle.crosshair.y;
    if (battle.crosshair.action == 1) {
        moveCrosshair(battle.crosshair, controls);
        animateCrosshair(battle.crosshair);
    }
}

void moveCrosshair(Actor& c, const FrameControls& controls) {
    controls.readButtons();
    if (c.active == 0) return;
    for (const Move& m : moves)
        if (controls.held(m.button) && mayMove(c, m)) {
            c.x += m.dx * c.step;
            c.y += m.dy * c.step;
        }
    int pointerX = 0, pointerY = 0;
    if (controls.pointerMove(&pointerX, &pointerY)) centreCrosshairOn(c, pointerX + battle.scrollX, pointerY);
}

void centreCrosshairOn(Actor& c, int32_t x, int32_t y) {
    const int32_t left = x - c.width / 2, top = y - c.height / 2;
    c.x = left < c.minX ? c.minX : left > c.maxX ? c.maxX : left;
    c.y = top < c.minY ? c.minY : top > c.maxY ? c.maxY : top;
}

void animateCrosshair(Actor& c) {
    if (--battle.crosshairDelay >= 0) return;
    c.frameIndex += 1;
    const int slot = slotsPerAction * c.action + c.frameIndex;
    c.frame = slot >= 0 && slot < animationSlots ? c.animation[slot] : -1;
    battle.crosshairDelay = crosshairFrameDelay;
    if (c.frame == -1) {
        c.frame = c.animation[slotsPerAction * c.action];
        c.frameIndex = 0;
    }
}
