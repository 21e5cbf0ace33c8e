#include "shell/screens.h"

#include <array>
#include <cstdio>

#include "assets/loadAssets.h"
#include "audio/music.h"
#include "battle/state.h"
#include "battle/step.h"
#include "graphics/cachedText.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "platform/buttons.h"
#include "platform/input.h"
#include "platform/system.h"
#include "platform/waiting.h"
#include "shell/bestScore.h"
#include "shell/framePace.h"
#include "shell/hud.h"
#include "shell/missionLoop.h"
#include "shell/resultsBanner.h"
#include "shell/resultsRest.h"
#include "shell/screenInput.h"
#include "shell/texts.h"

namespace {

// On a desktop a click anywhere on the results or game-over screen is START.
constexpr ClickArea clickToStart{0, 0, screenWidth, screenHeight, buttonStart, -1};

char scoreText[shell::numberTextSize];
char totalText[shell::numberTextSize];
char bestText[shell::numberTextSize];

void drawBlack(TTF_Font* font, int x, int y, const char* text) { drawText(screen, font, x, y, 0, 0, 0, text); }

void drawBriefing(int mission) {
    const shell::Briefing& briefing = shell::briefings[mission - 1];
    drawBlack(largeFont, 112, 62, briefing.title);
    for (int i = 0; i < briefing.lineCount; ++i) drawBlack(smallFont, briefing.bodyX, 90 + 15 * i, briefing.lines[i]);
    drawBlack(smallFont, 95, 210, shell::pressXText);
}

// The results screen's texts, in the order they are drawn; rendered once,
// when the screen opens, from the words or the number buffers.
struct ResultsLine {
    bool large;
    int x, y;
    const char* words;
};
constexpr std::array<ResultsLine, 7> resultsLines{{
    {false, 95, 210, shell::pressStartText},
    {true, 95, 140, shell::bestScoreLabel},
    {true, 195, 140, bestText},
    {true, 95, 160, shell::deathsLabel},
    {true, 195, 160, scoreText},
    {true, 95, 180, shell::totalMassacreLabel},
    {true, 205, 180, totalText},
}};
std::array<CachedText, resultsLines.size()> resultsTexts{};

void renderResults() {
    for (size_t i = 0; i < resultsLines.size(); ++i)
        setCachedText(resultsTexts[i], resultsLines[i].large ? largeFont : smallFont, resultsLines[i].words);
}

void drawResults() {
    for (size_t i = 0; i < resultsLines.size(); ++i)
        drawCachedText(screen, resultsTexts[i], resultsLines[i].x, resultsLines[i].y);
}

void releaseResults() {
    for (CachedText& text : resultsTexts) releaseCachedText(text);
}

// Unpaced with a fixed frame delay (the handheld's way: the banner moves as
// fast as the passes run); one pass every resultsPassPeriod with a steady
// one. Pacing off (a frame setting of 0) leaves it unpaced too.
Uint32 resultsPacing() {
    return buildPacing == Pacing::steadyPeriod && missionFrameDelay != 0 ? resultsPassPeriod : 0;
}

// Every START queued since the last pass confirms the results once more.
bool takeResultsConfirmations() {
    bool confirmed = false;
    SDL_Event event;
    while (pollEvent(&event)) {
        if (event.type != SDL_JOYBUTTONDOWN || event.jbutton.button != buttonStart) continue;
        saveBestScore();
        moveToNextMission();
        confirmed = true;
    }
    return confirmed;
}

}  // namespace

void showBriefing(int mission) {
    if (mission < 1 || mission > 4) return;
    Actor background{};
    if (mission == 1) runBegins();
    loadCatalogueImage(background, "briefingScreenImage");
    drawImage(background, 0, 0);
    drawBriefing(mission);
    flipScreen();
    // The status line's texts are made while the briefing is read rather
    // than after the press that starts the mission: the first time, every
    // digit of both fonts is rendered, which a phone's browser takes a
    // quarter of a second over. The mission's start lays them out again.
    // The briefing is on the page before that work begins.
    letThePageBreathe();
    prepareHud(mission);
    takeButtonPresses(buttonX, [mission] { startMission(mission); });
    freeImage(background);
}

void showResults() {
    stopMusic();
    setClickAreas(&clickToStart, 1);
    Actor background{};
    loadCatalogueImage(background, "briefingScreenImage");
    std::snprintf(scoreText, shell::numberTextSize, "%d", battle.score);
    bankMissionKills();
    std::snprintf(totalText, shell::numberTextSize, "%d", battle.totalScore);
    loadBestScore();
    std::snprintf(bestText, shell::numberTextSize, "%d", bestScore);
    renderResults();
    const Uint32 pacing = resultsPacing();
    // In the browser a paced screen sleeps from one move of the banner to
    // the next (shell/resultsRest.h) instead of waking every pass.
    const bool restsBetweenMoves = pacing != 0 && restsUntilInput();
    const Clock restClock{sdlClock.now, restUntilInput};
    PassSchedule schedule{sdlClock.now()};
    uint32_t quietPasses = 0;
    float t = 0;
    Pace pace{};
    BannerPosition shown{-1, -1};
    for (;;) {
        for (uint32_t pass = 0; pass <= quietPasses; ++pass) t = nextBannerTime(t);
        const BannerPosition banner = bannerPosition(t);
        // Paced passes show a new picture only when the banner has moved
        // (every 30 passes or more): the screen looks the same, and a large
        // window's flip is not paid a hundred times a second. Unpaced, every
        // pass draws, as the banner's speed is the speed of the passes.
        const bool redraw = pacing == 0 || banner.x != shown.x || banner.y != shown.y;
        if (redraw) {
            drawImage(background, 0, 0);
            drawImage(missionCompleteBanner, banner.x, banner.y);
            drawResults();
        }
        if (!restsBetweenMoves) waitForFrame(pace, buildPacing, pacing, sdlClock);
        if (redraw) flipScreen();
        shown = banner;
        if (takeResultsConfirmations()) break;
        if (restsBetweenMoves) quietPasses = restUntilBannerMoves(schedule, t, pacing, restClock);
    }
    releaseResults();
    freeImage(background);
    setClickAreas(nullptr, 0);
}

void showGameOver() {
    setClickAreas(&clickToStart, 1);
    Actor background{};
    loadCatalogueImage(background, "gameOverScreenImage");
    drawImage(background, 0, 0);
    flipScreen();
    stopMusic();
    takeButtonPresses(buttonStart, [] {
        saveBestScore();
        endRun();
        runEnded(earnedBestTotal());
    });
    freeImage(background);
    setClickAreas(nullptr, 0);
}
