// The status line drawn over the top of every mission frame.
#include <array>
#include <cstdio>

#include "assets/loadAssets.h"
#include "battle/events.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "shell/gameState.h"
#include "shell/missionLoop.h"
#include "shell/texts.h"

namespace {

struct HudLayout {
    bool countdownShown;
    int timeLabelX, countdownX, scoreLabelX, scoreX;
};

// Indexed by mission - 1; every text at y 5.
constexpr std::array<HudLayout, 4> hudLayouts{{
    {true, 150, 200, 240, 295},
    {true, 150, 200, 235, 290},
    {true, 150, 200, 235, 290},
    {false, 0, 0, 235, 290},
}};
constexpr int hudTextY = 5;
constexpr int artilleryIconX = 217;

char scoreText[shell::numberTextSize];
char countdownText[shell::numberTextSize];

void drawHudText(int x, const char* text) { drawText(screen, smallFont, x, hudTextY, 0, 0, 0, text); }

}  // namespace

void drawHud(int mission) {
    drawImage(hudBarImage, 0, 0);
    if (artilleryReady == 1) drawImage(artilleryIcon, artilleryIconX, 0);
    const HudLayout& layout = hudLayouts[mission - 1];
    std::snprintf(scoreText, shell::numberTextSize, "%d", score);
    if (layout.countdownShown) {
        std::snprintf(countdownText, shell::numberTextSize, "%d", countdown);
        drawHudText(layout.timeLabelX, shell::timeLabel);
        drawHudText(layout.countdownX, countdownText);
    }
    drawHudText(layout.scoreLabelX, shell::scoreLabel);
    drawHudText(layout.scoreX, scoreText);
}
