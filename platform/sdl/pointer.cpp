// The mouse on a desktop: the crosshair follows the pointer during a
// mission, a left click fires as X does (so the first shot of a mission is
// unarmed, as ever), and on the screens that wait for a button a click on
// one of their areas presses that area's buttons.
#include <array>

#include "platform/input.h"
#include "platform/inputLayer.h"
#include "platform/sdl/consoleButtons.h"
#include "platform/sdl/pointer.h"

namespace {

struct PointerMove {
    bool pending;
    int x, y;
};

PointerMove lastMove{};

// The areas of the screen showing now, copied so the screen's table can be
// anything. A screen has at most a handful of entries.
constexpr int clickAreaLimit = 4;
std::array<ClickArea, clickAreaLimit> clickAreas{};
int clickAreaCount = 0;

// The fire button held by the mouse, released with it.
bool firing = false;

const ClickArea* areaAt(int x, int y) {
    for (int i = 0; i < clickAreaCount; ++i) {
        const ClickArea& a = clickAreas[i];
        if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return &a;
    }
    return nullptr;
}

void tap(int button) {
    if (button < 0 || button >= buttonLimit) return;
    pressConsoleButton(static_cast<Button>(button));
    releaseConsoleButton(static_cast<Button>(button));
}

void noteLeftButton(const SDL_MouseButtonEvent& click) {
    const bool down = click.type == SDL_MOUSEBUTTONDOWN;
    if (clickAreaCount > 0) {
        if (!down) return;
        if (const ClickArea* area = areaAt(click.x, click.y)) {
            tap(area->firstButton);
            tap(area->secondButton);
        }
        return;
    }
    if (down == firing) return;
    firing = down;
    down ? pressConsoleButton(buttonX) : releaseConsoleButton(buttonX);
}

}  // namespace

bool notePointerEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            lastMove = {true, event.motion.x, event.motion.y};
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) noteLeftButton(event.button);
            return true;
        default:
            return false;
    }
}

void forgetPointer() {
    lastMove = {};
    clickAreaCount = 0;
    firing = false;
}

bool takeMachinePointerMove(int* x, int* y) {
    if (!lastMove.pending) return false;
    lastMove.pending = false;
    *x = lastMove.x;
    *y = lastMove.y;
    return true;
}

void forgetPointerMove() { lastMove.pending = false; }

void setClickAreas(const ClickArea* areas, int count) {
    clickAreaCount = 0;
    for (int i = 0; i < count && i < clickAreaLimit; ++i) clickAreas[clickAreaCount++] = areas[i];
    // A fire button held by the mouse as a mission ended must not stay held.
    if (firing) releaseConsoleButton(buttonX);
    firing = false;
}
