// holdtheline --check against --timedemo: on every recording the tests
// keep, the good, the bad and the rewritten, the rules alone give the same
// status, the same words and the same scores as the whole program, with no
// display at all.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>

#include "replay/file.h"
#include "support/recorded_games.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::ProgramRun;
using testing_support::rewritten;
using testing_support::testGame;

// No display to open: had the check started SDL's video, it would fail.
constexpr const char* noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=alsa";

struct Scores {
    bool found;
    unsigned frames;
    int score, totalScore;
};

Scores scoresSaid(const std::string& out, const char* tool) {
    std::smatch found;
    const std::regex line(std::string("^") + tool +
                          R"( .*: (\d+) frames in [0-9.]+ s, \d+ frames per second; score (-?\d+), total score (-?\d+))");
    if (!std::regex_search(out, found, line)) return {false, 0, 0, 0};
    return {true, static_cast<unsigned>(std::stoul(found[1])), std::stoi(found[2]), std::stoi(found[3])};
}

struct EndChange {
    void (*raise)(replay::Trailer&);
    void operator()(replay::Record&, replay::Trailer&) const {}
    void finish(replay::Trailer& trailer) const { raise(trailer); }
};

// A recording as the test puts it in the scratch folder: its path.
struct Recording {
    const char* name;
    std::function<std::string(const testing_support::RecordedGameProgram&, const fs::path&)> place;
};

void PrintTo(const Recording& r, std::ostream* os) { *os << r.name; }

Recording bytesOf(const char* name, std::function<Bytes()> make) {
    return {name, [name, make](const testing_support::RecordedGameProgram& test, const fs::path&) {
                return test.write(std::string(name) + ".htlgame", make());
            }};
}

std::vector<Recording> recordings() {
    std::vector<Recording> all;
    for (const char* game : {"mission1", "mission2", "mission3", "mission4"})
        all.push_back(bytesOf(game, [game] { return testGame(game); }));
    all.push_back(bytesOf("MovedPointer", [] { return rewritten(testGame("mission1"), testing_support::MoveThePointer{}); }));
    all.push_back(bytesOf("FlippedCheckpoint", [] {
        static uint32_t flippedAt = 0;
        return rewritten(testGame("mission3"), testing_support::FlipTheFourthCheckpoint{&flippedAt});
    }));
    all.push_back(bytesOf("EndOneFrameLater", [] { return rewritten(testGame("mission2"), EndChange{[](replay::Trailer& t) { ++t.frames; }}); }));
    all.push_back(bytesOf("EndWithAnotherScore", [] { return rewritten(testGame("mission2"), EndChange{[](replay::Trailer& t) { ++t.score; }}); }));
    all.push_back(bytesOf("EndWithAnotherTotal", [] { return rewritten(testGame("mission4"), EndChange{[](replay::Trailer& t) { ++t.totalScore; }}); }));
    all.push_back(bytesOf("EndWithAnotherChecksum", [] { return rewritten(testGame("mission4"), EndChange{[](replay::Trailer& t) { ++t.checksum; }}); }));
    for (const testing_support::BadFileCase& bad : testing_support::badRecordedGames)
        all.push_back(bytesOf(bad.name, bad.make));
    all.push_back({"Missing", [](const testing_support::RecordedGameProgram&, const fs::path& dir) {
                       return (dir / "none.htlgame").string();
                   }});
    all.push_back({"AFolder", [](const testing_support::RecordedGameProgram&, const fs::path& dir) {
                       fs::create_directories(dir / "folder.htlgame");
                       return (dir / "folder.htlgame").string();
                   }});
    // Nobody writes to it: a reader that waited for a writer would hang.
    all.push_back({"AFifo", [](const testing_support::RecordedGameProgram&, const fs::path& dir) {
                       const fs::path fifo = dir / "fifo.htlgame";
                       EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
                       return fifo.string();
                   }});
    return all;
}

class CheckAgreesWithTimedemo : public testing_support::RecordedGameProgram,
                                public ::testing::WithParamInterface<Recording> {};

TEST_P(CheckAgreesWithTimedemo, InStatusWordsAndScores) {
    const std::string path = GetParam().place(*this, dir);
    const ProgramRun played = run("--timedemo '" + path + "'", 60);
    const ProgramRun checked = run("--check '" + path + "'", 60, noDisplay);
    EXPECT_EQ(checked.status, played.status) << checked.said;
    EXPECT_EQ(checked.said, played.said);
    const Scores timed = scoresSaid(played.out, "timedemo"), alone = scoresSaid(checked.out, "check");
    ASSERT_EQ(alone.found, timed.found) << played.out << checked.out;
    EXPECT_EQ(alone.frames, timed.frames);
    EXPECT_EQ(alone.score, timed.score);
    EXPECT_EQ(alone.totalScore, timed.totalScore);
}

INSTANTIATE_TEST_SUITE_P(Recordings, CheckAgreesWithTimedemo, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<Recording>& info) { return std::string(info.param.name); });

}  // namespace
