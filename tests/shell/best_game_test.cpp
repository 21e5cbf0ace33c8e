// The best game, best.htlgame beside the best-score file: a scripted player
// plays to game over, in a child process kept in memory as the desktop
// keeps every game, or as the mission-4 test game's recorder recorded by
// hand, with a best score stored or not beforehand. A new best keeps the game, which the program's --timedemo
// plays to its end and --check gives the stored best; anything else leaves
// the kept game as it was.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <regex>
#include <string>

#include "battle/state.h"
#include "platform/files.h"
#include "platform/waiting.h"
#include "replay/kept.h"
#include "replay/start.h"
#include "shell/bestScore.h"
#include "shell/missionLoop.h"
#include "shell/startup.h"
#include "support/events.h"
#include "support/files.h"
#include "support/recorded_games.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Bytes;
using testing_support::ProgramRun;
using testing_support::pushKey;

bool gameOverSeen = false;
int waitsSeen = 0;
// Whether another copy of the game saves a best of 5 while the game over is
// shown, after this one read the stored best there as its results would.
bool anotherCopySaves = false;

void tap(SDLKey key) {
    pushKey(SDL_KEYDOWN, key);
    pushKey(SDL_KEYUP, key);
}

// The idle player: start on the title menu, fire on the briefing, nothing
// in mission 1, which the enemies overrun with nobody killed (a total of
// 0); START on the game over, then the menu's exit.
void playIdle(GameMoment moment) {
    if (moment != GameMoment::waiting) return;
    if (gameOverSeen) {
        tap(SDLK_DOWN);
        return tap(SDLK_RETURN);
    }
    gameOverSeen = battle.stage == Stage::gameOver;
    if (gameOverSeen && anotherCopySaves) {
        loadBestScore();
        std::ofstream(bestScorePath(), std::ios::binary).write("\x05\0\0\0", 4);
    }
    tap(++waitsSeen == 1 || gameOverSeen ? SDLK_RETURN : SDLK_SPACE);
}

class BestGame : public testing_support::RecordedGameProgram {
protected:
    fs::path folder() const { return dir / "data" / "holdtheline"; }
    std::string bestGame() const { return (folder() / "best.htlgame").string(); }
    std::string bestFile() const { return (folder() / "partida").string(); }

    void storeBest(int32_t value) const {
        fs::create_directories(folder());
        const uint32_t bits = static_cast<uint32_t>(value);
        std::ofstream(bestFile(), std::ios::binary) << static_cast<char>(bits) << static_cast<char>(bits >> 8)
                                                    << static_cast<char>(bits >> 16) << static_cast<char>(bits >> 24);
    }
    int32_t storedBest() const {
        const Bytes bytes = testing_support::readFile(bestFile());
        EXPECT_EQ(bytes.size(), 4u);
        return bytes.size() == 4 ? static_cast<int32_t>(testing_support::readLittle32(bytes, 0)) : -1;
    }
    // An older kept game in place: the first test game.
    Bytes placeOldBestGame() const {
        fs::create_directories(folder());
        return testing_support::readFile(write("data/holdtheline/best.htlgame", testing_support::testGame("mission1")));
    }

    // The idle player's game to game over, kept in `room` bytes of memory,
    // in a child process, and, when `twice` is set, a second new best saved
    // after it; its status and what it said.
    ProgramRun playIdleGame(size_t room, bool twice = false) const {
        const std::string said = (dir / "said").string();
        const pid_t child = fork();
        if (child == 0) {
            setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
            setenv("HTL_DATA_DIR", testing_support::sourcePath("data").c_str(), 1);
            if (!std::freopen(said.c_str(), "w", stderr)) _exit(103);
            missionFrameDelay = 0;
            if (keepGameInMemory(room) >= 0) _exit(102);
            fixRecordingSeed(7);
            setMomentHook(playIdle);
            const int status = runGame();
            if (twice) {
                battle.totalScore = bestScore + 1000;
                saveBestScore();
            }
            std::fflush(stderr);
            _exit(gameOverSeen ? status : 104);
        }
        int raw = 0;
        waitpid(child, &raw, 0);
        std::ifstream in(said);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "",
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    // The mission-4 test game played anew by its scripted player and
    // recorded by hand to `recording`: it wins mission 1, loses mission 4
    // to an overrun and saves its best at both; its status and what it said.
    ProgramRun playMission4(const std::string& recording) const {
        const std::string said = (dir / "said").string();
        const std::string command = "cd '" + dir.string() + "' && env HTL_DATA_DIR='" +
                                    testing_support::sourcePath("data") + "' XDG_DATA_HOME='" + dir.string() +
                                    "/data' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + HTL_EMULATOR + " '" +
                                    HTL_RECORDER_BINARY + "' mission4 '" + recording + "' >/dev/null 2>'" + said + "'";
        const int raw = std::system(command.c_str());
        std::ifstream in(said);
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, "",
                std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
    }

    // The kept game plays to its end as recorded, and its check earns the
    // stored best.
    void expectPlaysBackToTheStoredBest(const std::string& path) const {
        const ProgramRun timed = run("--timedemo '" + path + "'");
        EXPECT_EQ(timed.status, 0) << timed.said;
        EXPECT_NE(timed.out.find(" frames in "), std::string::npos) << timed.out;
        const ProgramRun checked = run("--check '" + path + "'");
        EXPECT_EQ(checked.status, 0) << checked.said;
        EXPECT_NE(checked.out.find(", best total " + std::to_string(storedBest()) + "\n"), std::string::npos)
            << checked.out;
    }

    std::vector<std::string> namesInFolder() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder())) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
};

// A save against what was stored before it, and whether it keeps its game.
struct SaveCase {
    const char* name;
    bool idle;  // the idle player's game (total 0), or the mission-4 test game's
    bool stored;
    int32_t storedValue;
    bool kept;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class BestGameSaves : public BestGame, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(BestGameSaves, KeepTheGameOnlyForANewBest) {
    const SaveCase& c = GetParam();
    const Bytes old = placeOldBestGame();
    if (c.stored) storeBest(c.storedValue);
    const ProgramRun game = c.idle ? playIdleGame(keptRecordingSize) : playMission4((dir / "by-hand.htlgame").string());
    ASSERT_EQ(game.status, 0) << game.said;
    EXPECT_EQ(game.said, "");
    EXPECT_EQ(namesInFolder(), (std::vector<std::string>{"best.htlgame", "partida", "partida.lock"})) << "nothing else left beside";
    if (!c.kept) {
        EXPECT_EQ(storedBest(), c.storedValue);
        EXPECT_EQ(testing_support::readFile(bestGame()), old);
        return;
    }
    EXPECT_NE(testing_support::readFile(bestGame()), old);
    if (c.idle) EXPECT_EQ(storedBest(), 0);
    if (!c.idle) EXPECT_GT(storedBest(), 0);
    expectPlaysBackToTheStoredBest(bestGame());
}

INSTANTIATE_TEST_SUITE_P(Totals, BestGameSaves,
                         ::testing::Values(SaveCase{"FirstBest", false, false, 0, true},
                                           SaveCase{"FirstBestOfZero", true, false, 0, true},
                                           SaveCase{"HigherThanStored", false, true, 1, true},
                                           SaveCase{"EqualToStored", true, true, 0, false},
                                           SaveCase{"LowerThanStored", false, true, 1000000, false}),
                         [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.name); });

// Something in the place of the kept game that is not a readable file.
struct StrangeCase {
    const char* name;
    void (*make)(const std::string& path);
    bool (*still)(const fs::path& path);
    const char* why;
};

void PrintTo(const StrangeCase& c, std::ostream* os) { *os << c.name; }

class StrangeBestGame : public BestGame, public ::testing::WithParamInterface<StrangeCase> {};

TEST_P(StrangeBestGame, IsLeftAsItIsAndTheBestScoreSaved) {
    fs::create_directories(folder());
    GetParam().make(bestGame());
    const ProgramRun game = playIdleGame(keptRecordingSize);
    ASSERT_EQ(game.status, 0) << game.said;
    EXPECT_TRUE(GetParam().still(bestGame()));
    EXPECT_EQ(storedBest(), 0) << "the first best, saved";
    EXPECT_EQ(game.said,
              "holdtheline: cannot read the best game in " + bestGame() + " (" + GetParam().why + "); it is left as it is\n");
}

INSTANTIATE_TEST_SUITE_P(
    Places, StrangeBestGame,
    ::testing::Values(
        StrangeCase{"AFolder",
                    [](const std::string& path) { fs::create_directories(path + "/inside"); },
                    [](const fs::path& path) { return fs::is_directory(path / "inside"); }, "Is a directory"},
        StrangeCase{"AFifo", [](const std::string& path) { mkfifo(path.c_str(), 0600); },
                    [](const fs::path& path) { return fs::is_fifo(path); },
                    "it is not a file but a device, a pipe or a socket"}),
    [](const ::testing::TestParamInfo<StrangeCase>& info) { return std::string(info.param.name); });

// Room for a few hundred bytes of play: the recording is closed early in
// the first mission, so the game over's copy is cut short.
TEST_F(BestGame, AGameTooLongToKeepSaysSoOnceAndSavesItsBest) {
    const Bytes old = placeOldBestGame();
    storeBest(-1);
    const ProgramRun game = playIdleGame(keptRecordingReserve + 48, true);
    ASSERT_EQ(game.status, 0) << game.said;
    EXPECT_EQ(game.said,
              "holdtheline: this game is too long to keep whole: its best score is saved, but not the game behind it\n");
    EXPECT_EQ(storedBest(), 1000) << "both new bests saved";
    EXPECT_EQ(testing_support::readFile(bestGame()), old);
}

TEST_F(BestGame, ABestAnotherCopySavedMeanwhileKeepsNoGame) {
    const Bytes old = placeOldBestGame();
    storeBest(-5);
    anotherCopySaves = true;
    const ProgramRun game = playIdleGame(keptRecordingSize);
    anotherCopySaves = false;
    ASSERT_EQ(game.status, 0) << game.said;
    EXPECT_EQ(storedBest(), 5) << "not lowered to the idle total of 0";
    EXPECT_EQ(testing_support::readFile(bestGame()), old) << "0 is no new best against the 5 stored at the save";
}

TEST_F(BestGame, AGameRecordedByHandLeavesItsFileAndTheBestGame) {
    const std::string recorded = (dir / "recorded.htlgame").string();
    const ProgramRun game = playMission4(recorded);
    ASSERT_EQ(game.status, 0) << game.said;
    const Bytes whole = testing_support::readFile(recorded), best = testing_support::readFile(bestGame());
    ASSERT_FALSE(best.empty());
    const replay::Contents contents = replay::checkRecording(best.data(), best.size());
    ASSERT_EQ(contents.problem, replay::Problem::none);
    // Its last record is the quit it was closed with; what comes before is
    // what the file holds too.
    size_t quitStart = 0;
    replay::Record record{};
    for (size_t at = contents.header.recordsStart, before = at; replay::readRecord(best.data(), best.size(), at, record);
         before = at)
        if (record.tag == replay::Tag::quit) quitStart = before;
    ASSERT_GT(quitStart, 0u);
    ASSERT_LT(quitStart, whole.size());
    EXPECT_TRUE(std::equal(best.begin(), best.begin() + static_cast<long>(quitStart), whole.begin()))
        << "the best game is the recorded file up to the moment after the game over";
    expectPlaysBackToTheStoredBest(bestGame());
    const ProgramRun file = run("--check '" + recorded + "'");
    EXPECT_EQ(file.status, 0) << file.said;
}

// The test game lost in mission 4 reaches the game over's save: a game
// played back is not the player's, and keeps neither a best nor its game.
TEST_F(BestGame, APlaybackKeepsNothing) {
    const std::string path = write("mission4.htlgame", testing_support::testGame("mission4"));
    for (const char* option : {"--timedemo", "--check"}) {
        const ProgramRun played = run(std::string(option) + " '" + path + "'");
        EXPECT_EQ(played.status, 0) << option << ": " << played.said;
        EXPECT_FALSE(fs::exists(folder())) << option;
    }
    // Watched at the game's own pace, for a few seconds, then quit.
    run("--play '" + path + "'", 3);
    EXPECT_FALSE(fs::exists(folder()));
}

}  // namespace
