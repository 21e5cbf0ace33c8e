#include "support/game_invariants.h"

#include <array>
#include <fstream>
#include <iterator>
#include <vector>

#include "audio/sound.h"
#include "battle/animation.h"
#include "battle/events.h"
#include "battle/state.h"
#include "graphics/images.h"
#include "graphics/tileMap.h"
#include "input/touch.h"
#include "platform/files.h"
#include "shell/bestScore.h"

namespace testing_support {

namespace {

bool isFlag(int32_t value) { return value == 0 || value == 1; }

// An actor's animation: a valid action, lists of drawable frames, and while
// it is shown, a frame that lies on its sheet.
std::string brokenActorRule(const Actor& actor, const char* name) {
    if (actor.action < 0 || actor.action >= actionCount) return std::string(name) + ": action out of range";
    // listEnd is accepted wherever it stands in the list; other entries must lie from 0 to
    // largestFrameNumber.
    for (int32_t value : actor.animation)
        if (value != listEnd && (value < 0 || value > largestFrameNumber))
            return std::string(name) + ": a frame list holds " + std::to_string(value);
    if (!isFlag(actor.active)) return std::string(name) + ": active is not a flag";
    // Frames count from 0 across the whole sheet: 4 rows of 6 columns allow 0 to 23. An inactive
    // actor, or one without a picture, may hold another number.
    if (actor.active == 1 && actor.image &&
        (actor.frame < 0 || actor.frame >= actor.rows * actor.columns))
        return std::string(name) + ": frame " + std::to_string(actor.frame) + " is off its sheet";
    if (actor.frameDelay < 0) return std::string(name) + ": negative frame delay";
    return "";
}

template <size_t Size>
std::string brokenPoolRule(const std::array<Actor, Size>& pool, const char* name) {
    for (const Actor& actor : pool)
        if (std::string broken = brokenActorRule(actor, name); !broken.empty()) return broken;
    return "";
}

// The ring counters count from 1, so the size itself is valid: for a ring of 8, 1 and 8 pass while
// 0 and 9 are broken.
std::string brokenCounterRule(int32_t counter, int32_t size, const char* name) {
    return counter >= 1 && counter <= size ? "" : std::string(name) + " is " + std::to_string(counter);
}

std::string brokenPoolsRule() {
    const std::pair<const Actor*, const char*> singles[] = {{&battle.crosshair, "crosshair"}, {&battle.shot, "shot"},
                                                            {&battle.jeep, "jeep"}, {&battle.tank, "tank"}};
    for (const auto& [actor, name] : singles)
        if (std::string broken = brokenActorRule(*actor, name); !broken.empty()) return broken;
    for (std::string broken :
         {brokenPoolRule(battle.blueSoldiers, "blue soldier"), brokenPoolRule(battle.greenSoldiers, "green soldier"),
          brokenPoolRule(battle.corpses, "corpse"), brokenPoolRule(battle.wreckExplosions, "wreck explosion"),
          brokenPoolRule(battle.overrunExplosions, "overrun explosion"),
          brokenPoolRule(battle.reinforcementExplosions, "reinforcement explosion"),
          brokenPoolRule(battle.artilleryExplosions, "artillery explosion"),
          brokenCounterRule(battle.corpseNext, corpseRingSize, "corpseNext"),
          brokenCounterRule(battle.wreckNext, explosionRingSize, "wreckNext"),
          brokenCounterRule(battle.overrunNext, explosionRingSize, "overrunNext"),
          brokenCounterRule(battle.reinforcementNext, explosionRingSize, "reinforcementNext"),
          brokenCounterRule(battle.artilleryNext, explosionRingSize, "artilleryNext")})
        if (!broken.empty()) return broken;
    return "";
}

// The camera shows only the battlefield, and the crosshair's centre stays on
// it. Once a mission is left, both keep the last battlefield's values until
// the next briefing starts a mission.
std::string brokenFieldRule() {
    if (!isMission(battle.stage) || battle.leaveMission == 1) return "";
    const int32_t width = groundLayer[missionNumber(battle.stage) - 1].pixelWidth;
    if (battle.scrollX < 0 || battle.scrollX > width - screenWidth)
        return "camera at " + std::to_string(battle.scrollX);
    if (battle.scrollY != 0) return "camera scrolled down";
    const int32_t centreX = battle.crosshair.x + battle.crosshair.width / 2;
    const int32_t centreY = battle.crosshair.y + battle.crosshair.height / 2;
    if (centreX < 0 || centreX >= width || centreY < 0 || centreY >= screenHeight)
        return "crosshair centre at (" + std::to_string(centreX) + ", " + std::to_string(centreY) +
               ") off a battlefield " + std::to_string(width) + " wide";
    return "";
}

std::string brokenScoreRule(int32_t storedBest) {
    if (battle.score < 0 || battle.totalScore < 0) return "a negative score";
    if (storedBest == -2) return "the best-score file is not four bytes";
    const int32_t stored = storedBest == -1 ? 0 : storedBest;
    if (bestScore != stored) return "best " + std::to_string(bestScore) + " but stored " + std::to_string(stored);
    if (battle.totalScore > stored) return "total " + std::to_string(battle.totalScore) + " above the stored best";
    return "";
}

std::string brokenFlagRule() {
    if (missionNumber(battle.stage) < 0 || missionNumber(battle.stage) > 4)
        return "gameState " + std::to_string(missionNumber(battle.stage));
    if (!isFlag(battle.leaveMission) || !isFlag(battle.missionComplete) || !isFlag(battle.artilleryReady) ||
        !isFlag(battle.spawningStopped))
        return "a flag holds neither 0 nor 1";
    if (musicLevel < 0 || musicLevel > MIX_MAX_VOLUME || effectsLevel < 0 || effectsLevel > MIX_MAX_VOLUME)
        return "a volume level out of range";
    if (touchHistoryPos < 0 || touchHistoryPos >= touchHistorySize) return "touch history position out of range";
    if (battle.frameCounter < 0) return "the frame counter went negative";
    return "";
}

}  // namespace

// The flag rules stand first so that a bad gameState is reported as such; brokenFieldRule passes
// over a value outside 1 to 4.
std::string firstBrokenRule(int32_t storedBest) {
    for (std::string broken : {brokenFlagRule(), brokenFieldRule(), brokenPoolsRule(), brokenScoreRule(storedBest)})
        if (!broken.empty()) return broken;
    return "";
}

int32_t readStoredBest() {
    std::ifstream file(bestScorePath(), std::ios::binary);
    if (!file) return -1;
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (bytes.size() != 4) return -2;
    // The low byte comes first: 2C 01 00 00 reads as 300. The top byte is made unsigned before the
    // shift, because 0x80 or more shifted by 24 does not fit a signed int.
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

}  // namespace testing_support
