#include "shell/titleMenu.h"

#include <array>

#include "graphics/images.h"
#include "graphics/text.h"
#include "platform/input.h"
#include "shell/controlsFoot.h"
#include "platform/buttons.h"
#include "assets/loadAssets.h"

namespace {

struct Point {
    int x, y;
};

// Where the cursor stands beside each entry.
constexpr std::array<Point, 2> cursorPositions{{{110, 150}, {118, 175}}};

// A desktop's mouse: a click on an entry moves the cursor there and confirms.
constexpr std::array<ClickArea, 2> entryAreas{{
    {100, 145, 130, 25, buttonUp, buttonStart},
    {100, 170, 130, 25, buttonDown, buttonStart},
}};

void drawMenu(Actor& background, Actor& cursor, const ControlsFoot& foot, int choice) {
    drawImage(background, 0, 0);
    drawImage(cursor, cursorPositions[choice].x, cursorPositions[choice].y);
    drawControlsFoot(screen, foot);
}

}  // namespace

int runTitleMenu() {
    Actor background{}, cursor{};
    loadCatalogueImage(background, "titleScreenImage");
    loadCatalogueImage(cursor, "menuCursorImage");
    ControlsFoot foot{};
    prepareControlsFoot(foot, smallFont, controlsLine());
    setClickAreas(entryAreas.data(), static_cast<int>(entryAreas.size()));
    drawMenu(background, cursor, foot, menuStart);
    flipScreen();
    int choice = menuStart;
    bool confirmed = false;
    // The menu returns only once the queue is empty after START, so presses
    // queued behind START still move the cursor. Until START it sleeps while
    // nothing happens instead of spinning.
    for (;;) {
        SDL_Event event;
        if (!pollEvent(&event)) {
            if (confirmed) break;
            waitEvent(&event);
        }
        if (event.type != SDL_JOYBUTTONDOWN) continue;
        switch (event.jbutton.button) {
            case buttonStart:
                confirmed = true;
                break;
            case buttonUp:
                if (choice == menuLeave) {
                    drawMenu(background, cursor, foot, menuStart);
                    choice = menuStart;
                }
                break;
            case buttonDown:
                if (choice == menuStart) {
                    drawMenu(background, cursor, foot, menuLeave);
                    choice = menuLeave;
                }
                break;
            default:
                break;
        }
        flipScreen();
    }
    setClickAreas(nullptr, 0);
    releaseControlsFoot(foot);
    freeImage(cursor);
    freeImage(background);
    return choice;
}
