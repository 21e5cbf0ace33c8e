// Recorded games through the built program, headless: bad files are refused
// with one line and status 2, a game that plays back otherwise than
// recorded ends with status 3 and says from which frame, and a game recorded
// by the program and ended by a quit request plays back to the same end.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "replay/file.h"
#include "support/files.h"
#include "support/recorded_games.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::BadFileCase;
using testing_support::FlipTheFourthCheckpoint;
using testing_support::MoveThePointer;
using testing_support::ProgramRun;
using testing_support::RecordedGameProgram;
using testing_support::rewritten;
using testing_support::testGame;

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadRecordedGameFile : public RecordedGameProgram, public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(BadRecordedGameFile, IsRefusedWithOneLineAndStatusTwo) {
    const std::string path = write("bad.htlgame", GetParam().make());
    for (const char* option : {"--play", "--timedemo", "--check"}) {
        const ProgramRun result = run(std::string(option) + " '" + path + "'", 20);
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_EQ(result.said.rfind("holdtheline: " + path + " " + GetParam().says, 0), 0u) << result.said;
        EXPECT_EQ(std::count(result.said.begin(), result.said.end(), '\n'), 1) << result.said;
        EXPECT_EQ(result.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadRecordedGameFile, ::testing::ValuesIn(testing_support::badRecordedGames),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RecordedGameProgram, AMissingFileIsRefusedWithStatusTwo) {
    const ProgramRun result = run("--timedemo '" + (dir / "none.htlgame").string() + "'", 20);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.said.rfind("holdtheline: cannot read the recorded game " + (dir / "none.htlgame").string() +
                                    ": No such file or directory\n",
                                0),
              0u)
        << result.said;
}

TEST_F(RecordedGameProgram, AFileThatCannotBeWrittenIsNotRecorded) {
    const ProgramRun result = run("--record '" + (dir / "no-folder" / "game.htlgame").string() + "'", 20);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.said.rfind("holdtheline: cannot record to ", 0), 0u) << result.said;
}

TEST_F(RecordedGameProgram, TimedemoSaysFramesTimeAndTheScoresOfTheTrailer) {
    const Bytes game = testGame("mission2");
    const replay::Contents contents = replay::checkRecording(game.data(), game.size());
    const std::string path = write("mission2.htlgame", game);
    const ProgramRun result = run("--timedemo '" + path + "'");
    EXPECT_EQ(result.status, 0) << result.said;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(result.out, found,
                                  std::regex(R"(: (\d+) frames in [0-9.]+ s, \d+ frames per second; score (-?\d+), )"
                                             R"(total score (-?\d+)\n)")))
        << result.out;
    EXPECT_EQ(std::stoul(found[1]), contents.trailer.frames);
    EXPECT_EQ(std::stoi(found[2]), contents.trailer.score);
    EXPECT_EQ(std::stoi(found[3]), contents.trailer.totalScore);
    // Its results screen was confirmed, but the watcher's best is not the recorded player's.
    EXPECT_FALSE(fs::exists(dir / "data" / "holdtheline" / "partida"));
}

TEST_F(RecordedGameProgram, AGameThatGoesAnotherWayEndsWithStatusThreeNamingTheFrame) {
    const std::string path = write("moved.htlgame", rewritten(testGame("mission1"), MoveThePointer{}));
    const ProgramRun result = run("--timedemo '" + path + "'");
    EXPECT_EQ(result.status, 3) << result.out << result.said;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(
        result.said, found,
        std::regex(R"(differs from the recording from frame (\d+) on \(it last matched at frame (\d+)\))")))
        << result.said;
    const unsigned first = std::stoul(found[1]), matched = std::stoul(found[2]);
    EXPECT_EQ(first % replay::checkpointInterval, 0u);
    EXPECT_EQ(matched + replay::checkpointInterval, first);
}

// One checkpoint's value wrong, the game in line again at the next: the
// message names that checkpoint and the last one that matched before it, not
// the last of the game.
TEST_F(RecordedGameProgram, AStateThatComesBackInLineNamesTheMatchBeforeTheDifference) {
    uint32_t flippedAt = 0;
    const std::string path =
        write("flipped.htlgame", rewritten(testGame("mission1"), FlipTheFourthCheckpoint{&flippedAt}));
    ASSERT_EQ(flippedAt, 4 * replay::checkpointInterval);
    const ProgramRun result = run("--timedemo '" + path + "'");
    EXPECT_EQ(result.status, 3) << result.out << result.said;
    EXPECT_NE(result.said.find("differs from the recording from frame " + std::to_string(flippedAt) +
                               " on (it last matched at frame " +
                               std::to_string(flippedAt - replay::checkpointInterval) + ")"),
              std::string::npos)
        << result.said;
    EXPECT_EQ(std::count(result.said.begin(), result.said.end(), '\n'), 1) << result.said;
}

// Only the end differs: one number of the trailer is not the one reached.
// The message names that number alone, with the value reached and the one
// recorded.
struct EndCase {
    const char* name;
    const char* what;  // as the message names it
    long long (*recorded)(const replay::Trailer&);
    void (*raise)(replay::Trailer&);  // by one
};

struct ChangeTheEnd {
    const EndCase& change;
    void operator()(replay::Record&, replay::Trailer&) const {}
    void finish(replay::Trailer& trailer) const { change.raise(trailer); }
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class EndThatDiffers : public RecordedGameProgram, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndThatDiffers, EndsWithStatusThreeNamingWhatDiffers) {
    const Bytes game = testGame("mission1");
    const replay::Contents contents = replay::checkRecording(game.data(), game.size());
    const std::string path = write("end.htlgame", rewritten(game, ChangeTheEnd{GetParam()}));
    const ProgramRun result = run("--timedemo '" + path + "'");
    EXPECT_EQ(result.status, 3);
    const long long reached = GetParam().recorded(contents.trailer);
    EXPECT_NE(result.said.find("differs from the recording at its end"), std::string::npos) << result.said;
    EXPECT_NE(result.said.find(std::string(" where it last matched: ") + GetParam().what + " " +
                               std::to_string(reached) + " (recorded " + std::to_string(reached + 1) + ")\n"),
              std::string::npos)
        << result.said;
    EXPECT_EQ(std::count(result.said.begin(), result.said.end(), '\n'), 1) << result.said;
}

const EndCase endCases[] = {
    {"Frame", "frame", [](const replay::Trailer& t) -> long long { return t.frames; },
     [](replay::Trailer& t) { ++t.frames; }},
    {"Score", "score", [](const replay::Trailer& t) -> long long { return t.score; },
     [](replay::Trailer& t) { ++t.score; }},
    {"TotalScore", "total score", [](const replay::Trailer& t) -> long long { return t.totalScore; },
     [](replay::Trailer& t) { ++t.totalScore; }},
};

INSTANTIATE_TEST_SUITE_P(Numbers, EndThatDiffers, ::testing::ValuesIn(endCases),
                         [](const ::testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

// The title menu waits; SIGTERM is a quit request, sent once the
// start-up has opened the touch panel (its record is in the file), by when
// SDL turns the signal into a quit request. The file ends with the quit and
// a trailer, and plays back to the same quit.
TEST_F(RecordedGameProgram, AGameEndedByAQuitRequestPlaysBackToTheSameEnd) {
    const std::string path = (dir / "quit.htlgame").string();
    unsigned char header[64];
    const size_t started =
        replay::encodeHeader(header, replay::formatVersion, HTL_VERSION, 0) + 2;  // and the touch panel's record
    const ProgramRun recorded = runInBackground("--record '" + path + "'", path, started);
    EXPECT_EQ(recorded.status, 0) << recorded.said;
    const Bytes bytes = testing_support::readFile(path);
    const replay::Contents contents = replay::checkRecording(bytes.data(), bytes.size());
    ASSERT_EQ(contents.problem, replay::Problem::none) << replay::describe(contents.problem);
    EXPECT_EQ(contents.trailer.frames, 0u);
    EXPECT_EQ(bytes[contents.trailerStart - 2], static_cast<unsigned char>(replay::Tag::quit));

    const ProgramRun played = run("--timedemo '" + path + "'");
    EXPECT_EQ(played.status, 0) << played.said;
    EXPECT_NE(played.out.find(": 0 frames in"), std::string::npos) << played.out;
}

}  // namespace
