// The status line drawn over the top of every mission frame. Its texts are
// rendered when a mission starts and again only when a number changes.
#include <array>

#include "assets/loadAssets.h"
#include "battle/events.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "shell/hud.h"
#include "shell/texts.h"

namespace {

struct HudLayout {
    // When false, as for mission 4, the time label and countdown are neither set nor drawn, so
    // their two x values are unused zeros.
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

HudTexts texts{};

void setHudTexts(const HudLayout& layout) {
    setCachedText(texts.scoreLabel, smallFont, shell::scoreLabel);
    setNumberText(texts.score, smallFont, battle.score);
    if (!layout.countdownShown) return;
    setCachedText(texts.timeLabel, smallFont, shell::timeLabel);
    setNumberText(texts.countdown, smallFont, battle.countdown);
}

}  // namespace

// The mission must be 1 to 4, as the index is not checked: mission 4 reads entry 3.
void prepareHud(int mission) { setHudTexts(hudLayouts[mission - 1]); }

void drawHud(int mission) {
    drawImage(hudBarImage, 0, 0);
    if (battle.artilleryReady == 1) drawImage(artilleryIcon, artilleryIconX, 0);
    const HudLayout& layout = hudLayouts[mission - 1];
    setHudTexts(layout);
    if (layout.countdownShown) {
        drawCachedText(screen, texts.timeLabel, layout.timeLabelX, hudTextY);
        drawNumberText(screen, texts.countdown, layout.countdownX, hudTextY);
    }
    drawCachedText(screen, texts.scoreLabel, layout.scoreLabelX, hudTextY);
    drawNumberText(screen, texts.score, layout.scoreX, hudTextY);
}

// Refers to the live texts, so a later prepareHud or drawHud changes what the caller sees.
const HudTexts& hudTexts() { return texts; }

void releaseHudTexts() {
    releaseCachedText(texts.timeLabel);
    releaseCachedText(texts.scoreLabel);
    releaseNumberText(texts.countdown);
    releaseNumberText(texts.score);
}
