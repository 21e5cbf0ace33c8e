#include "shell/resultsRest.h"

#include <algorithm>

#include "platform/input.h"
#include "shell/resultsBanner.h"

uint32_t restUntilBannerMoves(PassSchedule& schedule, float t, Uint32 period, const Clock& clock) {
    const uint32_t ahead = quietPassesAhead(passesBannerStays(t, longestBannerRest));
    const Uint32 due = schedule.lastPass + (ahead + 1) * period;
    const auto left = static_cast<int32_t>(due - clock.now());
    if (left > 0) clock.sleep(static_cast<Uint32>(left));
    // Signed: after an input the schedule's last pass may lie ahead of now.
    const auto since = static_cast<int32_t>(clock.now() - schedule.lastPass);
    const uint32_t gone = since > 0 ? static_cast<uint32_t>(since) / period : 0;
    const uint32_t quiet = skipQuietPasses(std::min(gone, ahead));
    // The next pass keeps its place on the schedule, as a frame does.
    schedule.lastPass = nextPeriodStart(schedule.lastPass + (quiet + 1) * period, clock.now(), period);
    return quiet;
}
