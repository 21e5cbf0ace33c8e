#include "shell/gameSummary.h"

#include "battle/checksum.h"
#include "battle/state.h"

GameSummary summariseGame(uint16_t formatVersion) {
    const uint32_t checksum = formatVersion <= 1 ? firstFormatChecksum(battle) : stateChecksum(battle);
    return {battle.totalScore, battle.score, checksum};
}
