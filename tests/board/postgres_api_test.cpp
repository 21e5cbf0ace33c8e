// The board on one real PostgreSQL server, as a board that outgrows one
// machine runs: two fronts taking games and three checking workers sharing
// the queue, every game entered or refused exactly once; and the database
// stopped and started under a running front, which answers 503 meanwhile
// and recovers by itself.
#include <signal.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>

#include "board_program.h"
#include "postgres_server.h"
#include "support/recorded_games.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::BoardProgram;
using testing_support::Bytes;
using testing_support::stateOnceChecked;
using testing_support::testGame;

class BoardOnPostgres : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-board-pg-api-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(testing_support::startPostgres());
        database = testing_support::freshPostgresDatabase();
    }
    void TearDown() override {
        testing_support::removePostgres();
        fs::remove_all(dir);
    }

    static long long send(httplib::Client& client, const Bytes& game) {
        return testing_support::sentId(testing_support::sendGame(client, "name=Ana", game));
    }

    fs::path dir;
    std::string database;
};

TEST_F(BoardOnPostgres, TwoFrontsAndThreeWorkersEnterEveryGameOnce) {
    BoardProgram one(dir, {"--workers", "0", "--database", database});
    BoardProgram two(dir, {"--workers", "0", "--database", database});
    ASSERT_GT(one.port(), 0);
    ASSERT_GT(two.port(), 0);
    std::vector<pid_t> workers;
    for (int i = 0; i < 3; ++i)
        workers.push_back(testing_support::startBoardCommand(dir, {"check-only", "--database", database}));
    httplib::Client first = one.client(), second = two.client();
    std::vector<long long> good, bad;
    for (const char* name : {"mission1", "mission2", "mission3", "mission4", "mission2-format2", "mission4-format2"}) {
        good.push_back(send(good.size() % 2 ? second : first, testGame(name)));
        Bytes damaged = testGame(name);
        damaged[damaged.size() / 3] ^= 1;
        bad.push_back(send(bad.size() % 2 ? first : second, damaged));
    }
    for (long long id : good) EXPECT_EQ(stateOnceChecked(first, id), "entered") << id;
    for (long long id : bad) EXPECT_EQ(stateOnceChecked(second, id), "refused") << id;
    for (pid_t worker : workers) testing_support::stopProgram(worker, SIGTERM);
    const json entries = json::parse(first.Get("/board?limit=100")->body)["entries"];
    std::set<long long> listed;
    for (const json& entry : entries) listed.insert(entry["id"].get<long long>());
    EXPECT_EQ(entries.size(), good.size()) << "no game entered twice";
    EXPECT_EQ(listed, std::set<long long>(good.begin(), good.end()));
    EXPECT_EQ(json::parse(second.Get("/board?limit=100")->body)["entries"], entries) << "both fronts show one board";
}

TEST_F(BoardOnPostgres, TheDatabaseStoppedAndStartedUnderAFront) {
    BoardProgram board(dir, {"--workers", "1", "--database", database});
    httplib::Client client = board.client();
    const long long before = send(client, testGame("mission1"));
    ASSERT_EQ(stateOnceChecked(client, before), "entered");

    ASSERT_TRUE(testing_support::stopPostgres());
    auto down = client.Get("/board");
    ASSERT_TRUE(down);
    EXPECT_EQ(down->status, 503);
    EXPECT_NE(json::parse(down->body, nullptr, false).value("error", ""), "");
    const Bytes game = testGame("mission2");
    auto refused = testing_support::sendGame(client, "name=Bo", game);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 503);

    ASSERT_TRUE(testing_support::restartPostgres());
    int status = 0;
    for (int tries = 0; tries < 100 && status != 200; ++tries) {
        if (auto back = client.Get("/board")) status = back->status;
        if (status != 200) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(status, 200) << "the front recovers once the database is back";
    const long long after = send(client, game);
    EXPECT_EQ(stateOnceChecked(client, after), "entered") << "and so does its worker";
    EXPECT_EQ(json::parse(client.Get("/board")->body)["entries"].size(), 2u);
}

}  // namespace
