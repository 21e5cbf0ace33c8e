#include "shell/check.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "assets/loadAssets.h"
#include "battle/random.h"
#include "battle/setupMission.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/text.h"
#include "input/touch.h"
#include "platform/system.h"
#include "replay/replay.h"
#include "replay/start.h"
#include "shell/bestScore.h"
#include "shell/gameSummary.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"

namespace {

bool checking = false;

// Every game starts as the program does: the battle fresh, the best score
// unknown, frames unpaced, the recording's seed drawn from.
void startAsTheProgramDoes() {
    battle = BattleState{};
    forgetBestScore();
    missionFrameDelay = 0;
    seedRandom(battle.random, chooseGameSeed(0));
    // The rules need the sizes of the actors' frames, not their pixels.
    loadAssetGrids();
    takeVehicleAndCrosshairGrids();
    watchGameState(summariseGame);
    openTouchscreen();
}

GameEnd playToTheEnd() {
    try {
        playRuns();
        return GameEnd::menuExit;
    } catch (const PlaybackStopped&) {
        return GameEnd::quit;
    }
}

}  // namespace

bool checkingByRules() { return checking; }

CheckVerdict checkRecordedGame(const unsigned char* data, size_t size, const char* name) {
    CheckVerdict verdict{2, {}, 0, 0.0, 0, 0, 0};
    if (!startCheckedPlayback(data, size, name)) {
        verdict.message = checkedPlaybackMessage();
        return verdict;
    }
    // A program that has a screen and fonts open (a test's) keeps them for
    // afterwards: the check itself has none.
    checking = true;
    const bool decoding = decodePictures;
    SDL_Surface* const shown = screen;
    TTF_Font* const fonts[] = {smallFont, largeFont};
    decodePictures = false;
    screen = nullptr;
    smallFont = largeFont = nullptr;
    startAsTheProgramDoes();
    const GameEnd end = playToTheEnd();
    const PlaybackFigures figures = playbackFigures();
    verdict.status = finishReplay(end);
    verdict.message = checkedPlaybackMessage();
    verdict.frames = figures.frames;
    verdict.seconds = figures.seconds;
    verdict.score = battle.score;
    verdict.totalScore = battle.totalScore;
    verdict.bestTotal = earnedBestTotal();
    decodePictures = decoding;
    screen = shown;
    smallFont = fonts[0];
    largeFont = fonts[1];
    checking = false;
    return verdict;
}

int checkRecordedGameFile(const char* path) {
    std::vector<unsigned char> bytes;
    if (const char* problem = readRecordingFile(path, bytes)) {
        reportProblem("cannot read the recorded game %s: %s", path, problem);
        return 2;
    }
    const CheckVerdict verdict = checkRecordedGame(bytes.data(), bytes.size(), path);
    // A file that is not a whole recording never started a game.
    if (verdict.status != 2)
        std::printf("check %s: %u frames in %.3f s, %.0f frames per second; score %d, total score %d, best total %d\n",
                    path, verdict.frames, verdict.seconds, verdict.seconds > 0 ? verdict.frames / verdict.seconds : 0.0,
                    verdict.score, verdict.totalScore, verdict.bestTotal);
    if (!verdict.message.empty()) reportProblem("%s", verdict.message.c_str());
    return verdict.status;
}
