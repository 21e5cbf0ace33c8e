// How a played-back game ended: compared with the recording's end, told to
// the player or kept for the checker, and timed.
#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/gameVersion.h"
#include "platform/system.h"
#include "replay/parts.h"
#include "replay/playbackState.h"
#include "replay/start.h"

std::vector<unsigned char> playedBytes;
Playback playing{};

void tell(const char* format, ...) {
    std::va_list arguments, again;
    va_start(arguments, format);
    va_copy(again, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, again);
    va_end(again);
    if (playing.checking)
        playing.said = text;
    else
        reportProblem("%s", text.c_str());
}

namespace {


bool endsAsRecorded(GameEnd end, const GameSummary& summary) {
    const replay::Trailer& t = playing.contents.trailer;
    return !playing.astray && !playing.differed && !playing.hasUpcoming &&
           playing.cursor == playing.contents.trailerStart && (end == GameEnd::quit) == playing.quitAsRecorded &&
           playing.frames == t.frames && playing.passes == t.passes && summary.totalScore == t.totalScore &&
           summary.score == t.score && summary.checksum == t.checksum;
}

void reportTimedemo(const GameSummary& summary) {
    const PlaybackFigures figures = playbackFigures();
    std::printf("timedemo %s: %u frames in %.3f s, %.0f frames per second; score %d, total score %d\n",
                playing.playedPath, figures.frames, figures.seconds, figures.perSecond(), summary.score,
                summary.totalScore);
}

void addDifference(std::string& said, const std::string& item) { said += (said.empty() ? "" : ", ") + item; }

void addDifference(std::string& said, const char* what, long long played, long long recorded, bool hex = false) {
    if (played == recorded) return;
    char item[96];
    std::snprintf(item, sizeof item, hex ? "%s %08llx (recorded %08llx)" : "%s %lld (recorded %lld)", what, played,
                  recorded);
    addDifference(said, item);
}

// What of the end differs from the trailer, each with its two values:
// "frame 12 (recorded 10), score 3 (recorded 4)".
std::string endDifferences(GameEnd end, const GameSummary& summary) {
    const replay::Trailer& t = playing.contents.trailer;
    std::string said;
    addDifference(said, "frame", playing.frames, t.frames);
    addDifference(said, "score", summary.score, t.score);
    addDifference(said, "total score", summary.totalScore, t.totalScore);
    addDifference(said, "input pass", playing.passes, t.passes);
    addDifference(said, "state checksum", summary.checksum, t.checksum, true);
    if (playing.astray)
        addDifference(said, "it went on past the recording's inputs");
    else if ((end == GameEnd::quit) != playing.quitAsRecorded)
        addDifference(said, playing.quitAsRecorded ? "it ended by its rules where the recording was quit"
                                           : "it was quit where the recording ended by its rules");
    if (playing.hasUpcoming || playing.cursor != playing.contents.trailerStart)
        addDifference(said, "some of the recording's inputs were never taken");
    return said;
}

void reportDifference(GameEnd end, const GameSummary& summary) {
    if (playing.differed)
        tell(
            "%s: the game played back differs from the recording from frame %u on (it last matched at "
            "frame %u); recorded by version %s, this is %s",
            playing.playedPath, playing.firstDifferentFrame, playing.lastMatchingFrame,
            playing.contents.header.gameVersion, gameVersion);
    else
        tell("%s: the game played back differs from the recording at its end, after frame %u where it last "
                      "matched: %s",
                      playing.playedPath, playing.lastMatchingFrame, endDifferences(end, summary).c_str());
}

}  // namespace

const std::string& checkedPlaybackMessage() { return playing.said; }

PlaybackFigures playbackFigures() {
    const double seconds =
        playing.frames == 0
            ? 0.0
            : std::chrono::duration<double>(std::chrono::steady_clock::now() - playing.firstFrameTime).count();
    return {playing.frames, seconds};
}

uint32_t recordedSeed() { return playing.contents.header.seed; }

bool timedPlayback() { return playing.timed; }

int finishPlayback(GameEnd end) {
    if (end == GameEnd::quit && !playing.quitAsRecorded && !playing.astray) {
        std::printf("playback of %s stopped by the player at frame %u\n", playing.playedPath, playing.frames);
        return 0;
    }
    const GameSummary summary = currentSummary(playing.contents.header.version);
    if (playing.timed && !playing.checking) reportTimedemo(summary);
    if (endsAsRecorded(end, summary)) return 0;
    reportDifference(end, summary);
    return 3;
}
