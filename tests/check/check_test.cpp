// holdtheline --check against --timedemo: on every recording the tests
// keep, the good, the bad and the rewritten, the rules alone give the same
// status, the same words and the same scores as the whole program, with no
// display at all.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <regex>
#include <string>

#include "replay/file.h"
#include "support/files.h"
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
    const std::regex line(
        std::string("^") + tool +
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
    for (const char* game : {"mission1", "mission2", "mission3", "mission4", "mission2-format2", "mission4-format2"})
        all.push_back(bytesOf(game, [game] { return testGame(game); }));
    all.push_back(
        bytesOf("MovedPointer", [] { return rewritten(testGame("mission1"), testing_support::MoveThePointer{}); }));
    all.push_back(bytesOf("FlippedCheckpoint", [] {
        static uint32_t flippedAt = 0;
        return rewritten(testGame("mission3"), testing_support::FlipTheFourthCheckpoint{&flippedAt});
    }));
    all.push_back(bytesOf("EndOneFrameLater", [] {
        return rewritten(testGame("mission2"), EndChange{[](replay::Trailer& t) { ++t.frames; }});
    }));
    all.push_back(bytesOf("EndWithAnotherScore", [] {
        return rewritten(testGame("mission2"), EndChange{[](replay::Trailer& t) { ++t.score; }});
    }));
    all.push_back(bytesOf("EndWithAnotherTotal", [] {
        return rewritten(testGame("mission4"), EndChange{[](replay::Trailer& t) { ++t.totalScore; }});
    }));
    all.push_back(bytesOf("EndWithAnotherChecksum", [] {
        return rewritten(testGame("mission4"), EndChange{[](replay::Trailer& t) { ++t.checksum; }});
    }));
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

// Test names take letters, digits and underscores.
std::string testName(const char* name) {
    std::string said(name);
    for (char& c : said)
        if (c == '-') c = '_';
    return said;
}

INSTANTIATE_TEST_SUITE_P(Recordings, CheckAgreesWithTimedemo, ::testing::ValuesIn(recordings()),
                         [](const ::testing::TestParamInfo<Recording>& info) { return testName(info.param.name); });

}  // namespace

namespace {

int32_t storedBest(const fs::path& file) {
    const Bytes bytes = testing_support::readFile(file.string());
    if (bytes.size() != 4) return -1;
    return static_cast<int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<uint32_t>(bytes[3]) << 24);
}

int32_t bestTotalSaid(const std::string& out) {
    std::smatch found;
    if (!std::regex_search(out, found, std::regex(R"(, best total (-?\d+)\n)"))) return -1;
    return std::stoi(found[1]);
}

class BestTotal : public testing_support::RecordedGameProgram, public ::testing::WithParamInterface<const char*> {
protected:
    // The test game played anew (not played back) by its scripted player,
    // from an empty data folder, and recorded in the current format; what
    // the best-score file holds after it.
    int32_t playedAnew(const std::string& recording) const {
        const std::string command = "cd '" + dir.string() + "' && env HTL_DATA_DIR='" +
                                    testing_support::sourcePath("data") + "' XDG_DATA_HOME='" + dir.string() +
                                    "/played' XDG_CONFIG_HOME='" + dir.string() +
                                    "/config' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + HTL_EMULATOR + " '" +
                                    HTL_RECORDER_BINARY + "' " + GetParam() + " '" + recording + "' >/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0);
        return storedBest(dir / "played" / "holdtheline" / "partida");
    }
};

// The score a game earns is what the best-score file would have taken on a
// device that had none: for the kept test game and for the same game played
// again, as the desktop plays it.
TEST_P(BestTotal, IsWhatTheBestScoreFileHoldsAfterTheGameIsPlayed) {
    const std::string anew = (dir / "anew.htlgame").string();
    const int32_t stored = playedAnew(anew);
    ASSERT_GE(stored, 0) << "the played game saved its best";
    const std::string kept = write("kept.htlgame", testGame(GetParam()));
    for (const std::string& path : {kept, anew}) {
        const ProgramRun checked = run("--check '" + path + "'", 60, noDisplay);
        EXPECT_EQ(checked.status, 0) << checked.said;
        EXPECT_EQ(bestTotalSaid(checked.out), stored) << path << ": " << checked.out;
    }
}

INSTANTIATE_TEST_SUITE_P(TestGames, BestTotal, ::testing::Values("mission1", "mission2", "mission3", "mission4"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
