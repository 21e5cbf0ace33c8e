// The board's API over real HTTP on loopback, the program run as its
// operator runs it: games sent, checked by the rules alone and entered with
// the score their check reached; every kind of refusal; live games; the
// limits; a worker killed mid-check.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "board_program.h"
#include "replay/file.h"
#include "shell/check.h"
#include "support/recorded_games.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::BoardProgram;
using testing_support::sentId;
using testing_support::Bytes;
using testing_support::stateOnceChecked;
using testing_support::testGame;

constexpr const char* testGames[] = {"mission1", "mission2", "mission3", "mission4", "mission2-format2",
                                     "mission4-format2"};

class BoardApi : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-board-api-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static httplib::Result send(httplib::Client& client, const std::string& query, const Bytes& game) {
        return testing_support::sendGame(client, query, game);
    }
    static json game(httplib::Client& client, long long id) {
        auto result = client.Get("/games/" + std::to_string(id));
        return result ? json::parse(result->body, nullptr, false) : json();
    }

    fs::path dir;
};

TEST_F(BoardApi, EachTestGameIsEnteredWithTheBestTotalItsCheckReached) {
    BoardProgram board(dir, {"--workers", "2"});
    ASSERT_GT(board.port(), 0);
    httplib::Client client = board.client();
    for (const char* name : testGames) {
        const Bytes bytes = testGame(name);
        const long long id = sentId(send(client, std::string("name=") + name, bytes));
        ASSERT_GT(id, 0) << name;
        ASSERT_EQ(stateOnceChecked(client, id), "entered") << name << ": " << game(client, id).dump();
        const CheckVerdict checked = checkRecordedGame(bytes.data(), bytes.size(), name);
        const json entry = game(client, id);
        EXPECT_EQ(entry.value("score", -1), checked.bestTotal) << name;
        EXPECT_EQ(entry.value("frames", 0u), checked.frames) << name;
        EXPECT_EQ(entry.value("name", ""), name);
        EXPECT_FALSE(entry.value("live", true)) << name << " was sent with no start token";
        auto recording = client.Get("/games/" + std::to_string(id) + "/recording");
        ASSERT_TRUE(recording);
        EXPECT_EQ(recording->body, std::string(bytes.begin(), bytes.end())) << "byte for byte as sent";
    }
    auto page = client.Get("/board?limit=3&offset=1");
    ASSERT_TRUE(page);
    const json entries = json::parse(page->body)["entries"];
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0]["rank"], 2);
    EXPECT_GE(entries[0]["score"].get<int>(), entries[1]["score"].get<int>());
    EXPECT_EQ(entries[0]["date"].get<std::string>().size(), 20u) << "2027-01-04T20:00:00Z";
}

struct Refusal {
    const char* what;
    Bytes (*make)();
    std::string reason;  // how the reason starts
};

void PrintTo(const Refusal& r, std::ostream* os) { *os << r.what; }

struct EndLater {
    void operator()(replay::Record&, replay::Trailer&) const {}
    void finish(replay::Trailer& trailer) const { trailer.frames = 200000; }
};

// Every bad file the playback refuses, in its own words about "the
// recording", and the games only a check can tell apart.
std::vector<Refusal> refusals() {
    std::vector<Refusal> all;
    for (const testing_support::BadFileCase& bad : testing_support::badRecordedGames)
        all.push_back({bad.name, bad.make, std::string("the recording ") + bad.says});
    all.push_back({"GoesAnotherWay",
                   [] { return testing_support::rewritten(testGame("mission1"), testing_support::MoveThePointer{}); },
                   "it does not end as recorded: the game played back differs from the recording from frame"});
    all.push_back({"TooLong", [] { return testing_support::rewritten(testGame("mission4"), EndLater{}); },
                   "it is too long"});
    return all;
}

class BoardRefuses : public BoardApi, public ::testing::WithParamInterface<Refusal> {};

TEST_P(BoardRefuses, AGameThatIsNotWhatItClaimsWithTheReason) {
    BoardProgram board(dir, {"--workers", "1"});
    httplib::Client client = board.client();
    const long long id = sentId(send(client, "name=Mallory", GetParam().make()));
    ASSERT_GT(id, 0);
    ASSERT_EQ(stateOnceChecked(client, id), "refused");
    const json refused = game(client, id);
    EXPECT_EQ(refused.value("reason", "").rfind(GetParam().reason, 0), 0u) << refused.dump();
    EXPECT_TRUE(refused["score"].is_null());
    EXPECT_TRUE(refused["rank"].is_null());
    EXPECT_EQ(json::parse(client.Get("/board")->body)["entries"].size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Games, BoardRefuses, ::testing::ValuesIn(refusals()),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.what); });

TEST_F(BoardApi, BadRequestsAreRefusedWithTheirStatusAndReason) {
    BoardProgram board(dir, {"--workers", "0"});
    httplib::Client client = board.client();
    const Bytes game = testGame("mission1");
    const struct {
        std::string query;
        Bytes body;
        int status;
    } cases[] = {
        {"", game, 400},
        {"name=", game, 400},
        {"name=%20Ana", game, 400},
        {"name=A%09na", game, 400},
        {"name=abcdefghijklmnopq", game, 400},
        {"name=Ana%FF", game, 400},
        {"name=Ana", Bytes{}, 400},
        {"name=Ana", Bytes(256 * 1024 + 1, 'x'), 413},
    };
    for (const auto& c : cases) {
        auto result = send(client, c.query, c.body);
        ASSERT_TRUE(result) << c.query;
        EXPECT_EQ(result->status, c.status) << c.query;
        if (c.status == 400) EXPECT_NE(json::parse(result->body, nullptr, false).value("error", ""), "") << c.query;
    }
    for (const char* path : {"/games/999", "/games/abc", "/games/999/recording"})
        EXPECT_EQ(client.Get(path)->status, 404) << path;
    for (const char* path : {"/board?limit=0", "/board?limit=101", "/board?offset=-1", "/board?limit=x"})
        EXPECT_EQ(client.Get(path)->status, 400) << path;
    EXPECT_EQ(json::parse(client.Get("/board")->body)["entries"].size(), 0u) << "nothing bad was taken";
}

TEST_F(BoardApi, TheSameRecordingSentTwiceIsOneEntry) {
    BoardProgram board(dir, {"--workers", "1"});
    httplib::Client client = board.client();
    const Bytes game = testGame("mission2");
    const long long first = sentId(send(client, "name=Ana", game));
    const long long again = sentId(send(client, "name=Bo", game));
    EXPECT_EQ(again, first);
    ASSERT_EQ(stateOnceChecked(client, first), "entered");
    EXPECT_EQ(json::parse(client.Get("/board")->body)["entries"].size(), 1u);
}

// Live: sent with a start token the board issued, soon enough after it.
TEST_F(BoardApi, AGameSentWithItsStartTokenIsLiveAndATokenServesOnce) {
    BoardProgram board(dir, {"--workers", "1"});
    httplib::Client client = board.client();
    auto start = client.Post("/starts", "", "application/octet-stream");
    ASSERT_TRUE(start);
    ASSERT_EQ(start->status, 201);
    const std::string token = json::parse(start->body).value("token", "");
    ASSERT_EQ(token.size(), 32u);
    const long long live = sentId(send(client, "name=Ana&start=" + token, testGame("mission1")));
    const long long later = sentId(send(client, "name=Ana&start=" + token, testGame("mission2")));
    const long long forged =
        sentId(send(client, "name=Ana&start=0123456789abcdef0123456789abcdef", testGame("mission3")));
    for (long long id : {live, later, forged}) ASSERT_EQ(stateOnceChecked(client, id), "entered");
    EXPECT_TRUE(game(client, live).value("live", false));
    EXPECT_FALSE(game(client, later).value("live", true)) << "a token is spent by the first game sent with it";
    EXPECT_FALSE(game(client, forged).value("live", true));
}

TEST_F(BoardApi, OneAddressSendsAtMostThirtyGamesAMinute) {
    BoardProgram board(dir, {"--workers", "0"});
    httplib::Client client = board.client();
    for (int i = 0; i < 30; ++i)
        ASSERT_EQ(send(client, "name=Ana", Bytes{'g', static_cast<unsigned char>(i)})->status, 202) << i;
    auto refused = send(client, "name=Ana", Bytes{'g', 'x'});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 429);
}

TEST_F(BoardApi, OnlyTheAllowedOriginMayCall) {
    BoardProgram board(dir, {"--workers", "0", "--allow-origin", "https://page.example"});
    httplib::Client client = board.client();
    auto allowed = client.Get("/board", {{"Origin", "https://page.example"}});
    auto other = client.Get("/board", {{"Origin", "https://elsewhere.example"}});
    ASSERT_TRUE(allowed && other);
    EXPECT_EQ(allowed->get_header_value("Access-Control-Allow-Origin"), "https://page.example");
    EXPECT_FALSE(other->has_header("Access-Control-Allow-Origin"));
    EXPECT_EQ(client.Options("/games", {{"Origin", "https://page.example"}})->status, 204);
    EXPECT_EQ(client.Options("/games", {{"Origin", "https://elsewhere.example"}})->status, 403);
}

TEST_F(BoardApi, AHiddenEntryLeavesTheBoard) {
    BoardProgram board(dir, {"--workers", "1"});
    httplib::Client client = board.client();
    const long long id = sentId(send(client, "name=Ana", testGame("mission1")));
    ASSERT_EQ(stateOnceChecked(client, id), "entered");
    const testing_support::CommandRun hidden = testing_support::runBoardCommand(dir, {"hide", std::to_string(id)});
    EXPECT_EQ(hidden.status, 0) << hidden.out;
    EXPECT_EQ(json::parse(client.Get("/board")->body)["entries"].size(), 0u);
    EXPECT_NE(testing_support::runBoardCommand(dir, {"hide", "999"}).status, 0);
}

// A process's state letter and parent, from /proc/PID/stat: "pid (name)
// state ppid …", the name perhaps with spaces but no ')'.
struct ProcessStat {
    char state = 0;
    pid_t parent = 0;
};

ProcessStat statOf(const fs::path& process) {
    std::ifstream stat(process / "stat");
    std::string line;
    ProcessStat found;
    const size_t close = std::getline(stat, line) ? line.rfind(')') : std::string::npos;
    if (close == std::string::npos) return found;
    std::istringstream(line.substr(close + 2)) >> found.state >> found.parent;
    return found;
}

// A child process of `parent`, once one is there (at most ten seconds).
pid_t childOf(pid_t parent) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator("/proc", ignored))
            if (statOf(entry.path()).parent == parent)
                return static_cast<pid_t>(std::stol(entry.path().filename().string()));
    }
    return -1;
}

// One of the worker's checkers held still in the middle of its check: one
// that was over before it could be stopped is let go, and the next taken.
pid_t checkerHeldStill(pid_t worker) {
    for (int tries = 0; tries < 100; ++tries) {
        const pid_t checker = childOf(worker);
        if (checker < 0) return -1;
        kill(checker, SIGSTOP);
        for (int looks = 0; looks < 100; ++looks) {
            const char state = statOf("/proc/" + std::to_string(checker)).state;
            if (state == 'T') return checker;
            if (state != 'R' && state != 'S' && state != 'D') break;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return -1;
}

// A checking worker killed with SIGKILL in the middle of a check (its
// checker caught and held still first, so that the kill lands mid-check):
// the game it held is checked again by another worker once its lease is
// out, and every game ends entered or refused, none lost, none twice.
TEST_F(BoardApi, AWorkerKilledMidCheckLeavesItsGameToBeCheckedAgain) {
    BoardProgram front(dir, {"--workers", "0"});
    httplib::Client client = front.client();
    std::vector<long long> ids;
    for (const char* name : testGames) ids.push_back(sentId(send(client, "name=Ana", testGame(name))));
    ids.push_back(sentId(send(client, "name=Ana", Bytes{'n', 'o'})));
    const pid_t worker = testing_support::startBoardCommand(dir, {"check-only", "--lease-seconds", "1"});
    const pid_t checker = checkerHeldStill(worker);
    ASSERT_GT(checker, 0) << "no check of the worker's could be held still";
    testing_support::stopProgram(worker, SIGKILL);
    size_t beingChecked = 0;
    for (long long id : ids) beingChecked += game(client, id).value("state", "") == "checking";
    EXPECT_EQ(beingChecked, 1u) << "the killed worker's game is left being checked";
    testing_support::stopProgram(checker, SIGKILL);

    const pid_t second = testing_support::startBoardCommand(dir, {"check-only", "--lease-seconds", "1"});
    size_t entered = 0;
    for (long long id : ids) {
        const std::string state = stateOnceChecked(client, id);
        EXPECT_TRUE(state == "entered" || state == "refused") << id << ": " << state;
        entered += state == "entered";
    }
    testing_support::stopProgram(second, SIGTERM);
    EXPECT_EQ(entered, std::size(testGames));
    EXPECT_EQ(json::parse(client.Get("/board?limit=100")->body)["entries"].size(), entered);
}

}  // namespace
