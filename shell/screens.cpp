#include "shell/screens.h"

#include <cmath>
#include <cstdio>

#include "assets/loadAssets.h"
#include "audio/music.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "input/buttons.h"
#include "platform/platform.h"
#include "shell/bestScore.h"
#include "shell/gameState.h"
#include "shell/screenInput.h"
#include "shell/texts.h"

namespace {

char scoreText[shell::numberTextSize];
char totalText[shell::numberTextSize];
char bestText[shell::numberTextSize];

// The banner's step per pass of the results screen.
constexpr double bannerStep = 0.003;

void drawBlack(TTF_Font* font, int x, int y, const char* text) { drawText(screen, font, x, y, 0, 0, 0, text); }

void drawBriefing(int mission) {
    const shell::Briefing& briefing = shell::briefings[mission - 1];
    drawBlack(largeFont, 112, 62, briefing.title);
    for (int i = 0; i < briefing.lineCount; ++i) drawBlack(smallFont, briefing.bodyX, 90 + 15 * i, briefing.lines[i]);
    drawBlack(smallFont, 95, 210, shell::pressXText);
}

void drawResults() {
    drawBlack(smallFont, 95, 210, shell::pressStartText);
    drawBlack(largeFont, 95, 140, shell::bestScoreLabel);
    drawBlack(largeFont, 195, 140, bestText);
    drawBlack(largeFont, 95, 160, shell::deathsLabel);
    drawBlack(largeFont, 195, 160, scoreText);
    drawBlack(largeFont, 95, 180, shell::totalMassacreLabel);
    drawBlack(largeFont, 205, 180, totalText);
}

// Every START queued since the last pass confirms the results once more.
bool takeResultsConfirmations() {
    bool confirmed = false;
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type != SDL_JOYBUTTONDOWN || event.jbutton.button != buttonStart) continue;
        saveBestScore();
        missionComplete = 0;
        gameState = nextGameState(gameState);
        leaveMission = 0;
        confirmed = true;
    }
    return confirmed;
}

}  // namespace

BannerPosition bannerPosition(float t) {
    const float twice = t + t;  // summed in single precision, like t itself
    return {static_cast<int>(std::cos(static_cast<double>(twice)) + 50.0),
            static_cast<int>(std::sin(static_cast<double>(t)) * 10.0 + 95.0)};
}

void showBriefing(int mission) {
    if (mission < 1 || mission > 4) return;
    Actor background{};
    loadCatalogueImage(background, "briefingScreenImage");
    drawImage(background, 0, 0);
    drawBriefing(mission);
    flipScreen();
    takeButtonPresses(buttonX, [mission] { startMission(mission); });
    freeImage(background);
}

void showResults() {
    stopMusic();
    Actor background{};
    loadCatalogueImage(background, "briefingScreenImage");
    std::snprintf(scoreText, shell::numberTextSize, "%d", score);
    totalScore = totalScore + score;
    std::snprintf(totalText, shell::numberTextSize, "%d", totalScore);
    loadBestScore();
    std::snprintf(bestText, shell::numberTextSize, "%d", bestScore);
    float t = 0;
    // No pause between passes: the banner moves as fast as the passes run.
    for (;;) {
        t = static_cast<float>(static_cast<double>(t) + bannerStep);
        drawImage(background, 0, 0);
        const BannerPosition banner = bannerPosition(t);
        drawImage(missionCompleteBanner, banner.x, banner.y);
        drawResults();
        flipScreen();
        if (takeResultsConfirmations()) break;
    }
    freeImage(background);
}

void showGameOver() {
    Actor background{};
    loadCatalogueImage(background, "gameOverScreenImage");
    drawImage(background, 0, 0);
    flipScreen();
    stopMusic();
    takeButtonPresses(buttonStart, [] {
        saveBestScore();
        totalScore = 0;
        gameState = 1;
        leaveMission = 1;
    });
    freeImage(background);
}
