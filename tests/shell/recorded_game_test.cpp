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

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

struct GameRun {
    int status;
    std::string out, said;
};

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class RecordedGameProgram : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-replay-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The game with `arguments`, in the scratch folder with a best-score
    // folder of its own; stopped with SIGINT after `seconds`.
    GameRun run(const std::string& arguments, int seconds = 60) const {
        const fs::path out = dir / "out", said = dir / "said";
        const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR XDG_DATA_HOME='" +
                                    dir.string() +
                                    "/data' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=1 "
                                    "timeout --preserve-status -s INT " +
                                    std::to_string(seconds) + " " + HTL_EMULATOR + " '" + HTL_GAME_BINARY + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + said.string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(said)};
    }

    // The game started with `arguments`; once `file` has grown to `size`
    // bytes, it is sent SIGTERM (a background job of a script ignores
    // SIGINT), and its status is taken.
    GameRun runInBackground(const std::string& arguments, const std::string& file, size_t size) const {
        const fs::path out = dir / "out", said = dir / "said", script = dir / "in-background.sh";
        std::ofstream(script) << HTL_EMULATOR << " '" << HTL_GAME_BINARY << "' " << arguments << " >'" << out.string() << "' 2>'"
                              << said.string() << "' &\n"
                              << "game=$!\n"
                              << "for i in $(seq 600); do\n"
                              << "    [ \"$(stat -c %s '" << file << "' 2>/dev/null || echo 0)\" -ge " << size
                              << " ] && break\n"
                              << "    sleep 0.1\n"
                              << "done\n"
                              << "kill -TERM $game\n"
                              << "wait $game\n";
        const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR XDG_DATA_HOME='" +
                                    dir.string() +
                                    "/data' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=1 "
                                    "sh '" +
                                    script.string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(said)};
    }

    std::string write(const std::string& name, const Bytes& bytes) const {
        const fs::path path = dir / name;
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path dir;
};

Bytes testGame(const char* name) {
    return testing_support::readFile(testing_support::sourcePath(std::string("tests/data/") + name + ".htlgame"));
}

// The recording's records, each changed by `change`, with a fresh trailer:
// a whole, well-formed file of another game.
template <typename Change>
Bytes rewritten(const Bytes& original, Change change) {
    const replay::Contents contents = replay::checkRecording(original.data(), original.size());
    Bytes bytes(original.begin(), original.begin() + static_cast<long>(contents.header.recordsStart));
    size_t offset = contents.header.recordsStart;
    replay::Record record{};
    replay::Trailer trailer = contents.trailer;
    while (replay::readRecord(original.data(), original.size(), offset, record)) {
        change(record, trailer);
        unsigned char buffer[replay::longestRecord];
        bytes.insert(bytes.end(), buffer, buffer + replay::encodeRecord(record, buffer));
    }
    change.finish(trailer);
    unsigned char buffer[replay::longestRecord];
    const size_t size = replay::encodeTrailer(trailer, replay::crc32(0, bytes.data(), bytes.size()), buffer);
    bytes.insert(bytes.end(), buffer, buffer + size);
    return bytes;
}

// The trailer's pass count one short of the last event's pass: a whole,
// well-formed file whose inputs run past its end.
struct MoveTheEndBeforeTheLastEvent {
    mutable uint32_t lastPass = 0;
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag == replay::Tag::event || record.tag == replay::Tag::waitedEvent) lastPass = record.key;
    }
    void finish(replay::Trailer& trailer) const { trailer.passes = lastPass - 1; }
};

struct BadFileCase {
    const char* name;
    Bytes (*make)();
    const char* says;  // after "holdtheline: FILE "
};

void PrintTo(const BadFileCase& c, std::ostream* os) { *os << c.name; }

class BadRecordedGameFile : public RecordedGameProgram, public ::testing::WithParamInterface<BadFileCase> {};

const BadFileCase badFiles[] = {
    {"NotARecording", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }, "is not a recorded game of Hold the Line"},
    {"NewerFormat",
     [] {
         Bytes bytes = testGame("mission1");
         bytes[8] = replay::formatVersion + 1;
         return bytes;
     },
     "was recorded by a newer version of the game"},
    {"CutShort",
     [] {
         Bytes bytes = testGame("mission1");
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     "is cut short"},
    {"AChangedByte",
     [] {
         Bytes bytes = testGame("mission1");
         bytes[bytes.size() / 2] ^= 0x10;
         return bytes;
     },
     "is damaged"},
    {"AnEventPastTheLastPass",
     [] {
         Bytes game = testGame("mission1");
         return rewritten(game, MoveTheEndBeforeTheLastEvent{});
     },
     "is damaged"},
    {"NoTrailer",
     [] {
         const Bytes whole = testGame("mission1");
         const replay::Contents contents = replay::checkRecording(whole.data(), whole.size());
         return Bytes(whole.begin(), whole.begin() + static_cast<long>(contents.trailerStart));
     },
     "ends without its closing record"},
};

TEST_P(BadRecordedGameFile, IsRefusedWithOneLineAndStatusTwo) {
    const std::string path = write("bad.htlgame", GetParam().make());
    for (const char* option : {"--play", "--timedemo"}) {
        const GameRun result = run(std::string(option) + " '" + path + "'", 20);
        EXPECT_EQ(result.status, 2) << option;
        EXPECT_EQ(result.said.rfind("holdtheline: " + path + " " + GetParam().says, 0), 0u) << result.said;
        EXPECT_EQ(std::count(result.said.begin(), result.said.end(), '\n'), 1) << result.said;
        EXPECT_EQ(result.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Files, BadRecordedGameFile, ::testing::ValuesIn(badFiles),
                         [](const ::testing::TestParamInfo<BadFileCase>& info) { return std::string(info.param.name); });

TEST_F(RecordedGameProgram, AMissingFileIsRefusedWithStatusTwo) {
    const GameRun result = run("--timedemo '" + (dir / "none.htlgame").string() + "'", 20);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.said.rfind("holdtheline: cannot read the recorded game " + (dir / "none.htlgame").string() +
                                    ": No such file or directory\n",
                                0),
              0u)
        << result.said;
}

TEST_F(RecordedGameProgram, AFileThatCannotBeWrittenIsNotRecorded) {
    const GameRun result = run("--record '" + (dir / "no-folder" / "game.htlgame").string() + "'", 20);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.said.rfind("holdtheline: cannot record to ", 0), 0u) << result.said;
}

TEST_F(RecordedGameProgram, TimedemoSaysFramesTimeAndTheScoresOfTheTrailer) {
    const Bytes game = testGame("mission2");
    const replay::Contents contents = replay::checkRecording(game.data(), game.size());
    const std::string path = write("mission2.htlgame", game);
    const GameRun result = run("--timedemo '" + path + "'");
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

// The mouse aimed elsewhere: the game played back takes another course.
// Each of the recording's mouse moves lands 40 pixels further right.
struct MoveThePointer {
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag == replay::Tag::pointer) record.point[0] = static_cast<uint16_t>(record.point[0] + 40);
    }
    void finish(replay::Trailer&) const {}
};

TEST_F(RecordedGameProgram, AGameThatGoesAnotherWayEndsWithStatusThreeNamingTheFrame) {
    const std::string path = write("moved.htlgame", rewritten(testGame("mission1"), MoveThePointer{}));
    const GameRun result = run("--timedemo '" + path + "'");
    EXPECT_EQ(result.status, 3) << result.out << result.said;
    std::smatch found;
    ASSERT_TRUE(std::regex_search(result.said, found,
                                  std::regex(R"(differs from the recording from frame (\d+) on \(it last matched at frame (\d+)\))")))
        << result.said;
    const unsigned first = std::stoul(found[1]), matched = std::stoul(found[2]);
    EXPECT_EQ(first % replay::checkpointInterval, 0u);
    EXPECT_EQ(matched + replay::checkpointInterval, first);
}

// One checkpoint's value wrong, the game in line again at the next: the
// message names that checkpoint and the last one that matched before it, not
// the last of the game.
struct FlipTheFourthCheckpoint {
    uint32_t* flippedAt;
    mutable int seen = 0;
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag != replay::Tag::checkpoint || ++seen != 4) return;
        record.value ^= 1;
        *flippedAt = record.key;
    }
    void finish(replay::Trailer&) const {}
};

TEST_F(RecordedGameProgram, AStateThatComesBackInLineNamesTheMatchBeforeTheDifference) {
    uint32_t flippedAt = 0;
    const std::string path = write("flipped.htlgame", rewritten(testGame("mission1"), FlipTheFourthCheckpoint{&flippedAt}));
    ASSERT_EQ(flippedAt, 4 * replay::checkpointInterval);
    const GameRun result = run("--timedemo '" + path + "'");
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
    const GameRun result = run("--timedemo '" + path + "'");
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
    const size_t started = replay::encodeHeader(header, replay::formatVersion, HTL_VERSION, 0) + 2;  // and the touch panel's record
    const GameRun recorded = runInBackground("--record '" + path + "'", path, started);
    EXPECT_EQ(recorded.status, 0) << recorded.said;
    const Bytes bytes = testing_support::readFile(path);
    const replay::Contents contents = replay::checkRecording(bytes.data(), bytes.size());
    ASSERT_EQ(contents.problem, replay::Problem::none) << replay::describe(contents.problem);
    EXPECT_EQ(contents.trailer.frames, 0u);
    EXPECT_EQ(bytes[contents.trailerStart - 2], static_cast<unsigned char>(replay::Tag::quit));

    const GameRun played = run("--timedemo '" + path + "'");
    EXPECT_EQ(played.status, 0) << played.said;
    EXPECT_NE(played.out.find(": 0 frames in"), std::string::npos) << played.out;
}

}  // namespace
