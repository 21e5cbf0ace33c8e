// The board's store, on SQLite and on a real PostgreSQL server: its
// migrations, the same recording taken once, the queue and its leases,
// entries entered once and ranked by score with ties to the earlier, start
// tokens spent once.
#include <sqlite3.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "board/store.h"
#include "postgres_server.h"

namespace {

namespace fs = std::filesystem;
using board::Bytes;
using board::Store;

// The store on SQLite, or on PostgreSQL (a fresh database each time).
class BoardStore : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-board-store-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        if (std::string(GetParam()) == "PostgreSQL") {
            ASSERT_TRUE(testing_support::startPostgres());
            path = testing_support::freshPostgresDatabase();
        } else {
            path = (dir / "board.sqlite").string();
        }
        std::string error;
        ASSERT_TRUE(board::openStore(store, path, error)) << error;
    }
    void TearDown() override {
        board::closeStore(store);
        testing_support::removePostgres();
        fs::remove_all(dir);
    }

    int64_t send(const std::string& name, int64_t at = 1000) {
        return board::addGame(store, name, Bytes(name.begin(), name.end()), "digest of " + name, at, std::nullopt).id;
    }
    void check(int64_t id, int32_t score) {
        const auto claimed = board::claimGame(store, 2000, 60);
        ASSERT_TRUE(claimed);
        ASSERT_EQ(claimed->id, id);
        board::enterGame(store, id, score, 100, false);
    }

    fs::path dir;
    std::string path;
    Store store;
};

TEST_P(BoardStore, MigrationsAreAppliedOnceAndTheBoardKept) {
    const int64_t id = send("Ana");
    board::closeStore(store);
    std::string error;
    ASSERT_TRUE(board::openStore(store, path, error)) << error;
    ASSERT_TRUE(board::findGame(store, id));
    EXPECT_EQ(board::findGame(store, id)->name, "Ana");
    if (!store.db) return;
    sqlite3_stmt* version = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(store.db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), 1);
    sqlite3_finalize(version);
}

TEST_P(BoardStore, TheSameRecordingSentTwiceIsOneEntry) {
    const board::Taken first = board::addGame(store, "Ana", Bytes{1, 2, 3}, "d", 1000, std::nullopt);
    const board::Taken again = board::addGame(store, "Bo", Bytes{1, 2, 3}, "d", 1001, std::nullopt);
    EXPECT_TRUE(first.fresh);
    EXPECT_FALSE(again.fresh);
    EXPECT_EQ(again.id, first.id);
    EXPECT_EQ(board::findGame(store, first.id)->name, "Ana");
    EXPECT_EQ(*board::findRecording(store, first.id), (Bytes{1, 2, 3}));
}

TEST_P(BoardStore, WorkersTakeTheOldestAndAGameLeftByAGoneWorkerAgain) {
    const int64_t first = send("first"), second = send("second");
    const auto taken = board::claimGame(store, 2000, 60);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->id, first);
    EXPECT_EQ(board::findGame(store, first)->state, "checking");
    // Its worker is killed: until the lease runs out the next game is taken.
    EXPECT_EQ(board::claimGame(store, 2030, 60)->id, second);
    EXPECT_FALSE(board::claimGame(store, 2059, 60));
    const auto again = board::claimGame(store, 2060, 60);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->id, first);
    board::enterGame(store, first, 50, 100, false);
    // The gone worker's late verdict changes nothing: it is entered once.
    board::refuseGame(store, first, "late", 0);
    EXPECT_EQ(board::findGame(store, first)->state, "entered");
    EXPECT_EQ(board::findGame(store, first)->score, 50);
}

TEST_P(BoardStore, TheBoardRanksByScoreTiesToTheEarlierAndLeavesHiddenOnesOut) {
    const int64_t a = send("a"), b = send("b"), c = send("c"), d = send("d");
    check(a, 10);
    check(b, 30);
    check(c, 10);
    check(d, 20);
    auto page = board::boardPage(store, 10, 0);
    ASSERT_EQ(page.size(), 4u);
    EXPECT_EQ(page[0].id, b);
    EXPECT_EQ(page[1].id, d);
    EXPECT_EQ(page[2].id, a) << "of two tens, the earlier first";
    EXPECT_EQ(page[3].id, c);
    EXPECT_EQ(board::findGame(store, c)->rank, 4);
    EXPECT_EQ(board::boardPage(store, 2, 1)[0].rank, 2);
    ASSERT_TRUE(board::hideGame(store, d));
    EXPECT_FALSE(board::hideGame(store, 999));
    page = board::boardPage(store, 10, 0);
    ASSERT_EQ(page.size(), 3u);
    EXPECT_EQ(page[1].id, a);
    EXPECT_EQ(board::findGame(store, a)->rank, 2);
    EXPECT_EQ(board::findGame(store, d)->rank, 0) << "a hidden entry has no rank";
}

TEST_P(BoardStore, AStartTokenIsSpentOnce) {
    board::addStart(store, "token", 1234);
    EXPECT_EQ(board::spendStart(store, "token"), std::optional<int64_t>(1234));
    EXPECT_FALSE(board::spendStart(store, "token"));
    EXPECT_FALSE(board::spendStart(store, "never issued"));
}

TEST(BoardStoreFile, AFolderInPlaceOfTheDatabaseIsRefusedWithAReason) {
    const fs::path dir = fs::temp_directory_path() / ("holdtheline-board-folder-" + std::to_string(::getpid()));
    fs::create_directories(dir / "folder.sqlite");
    Store other;
    std::string error;
    EXPECT_FALSE(board::openStore(other, (dir / "folder.sqlite").string(), error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(board::storeOpen(other));
    fs::remove_all(dir);
}

TEST(BoardStoreServer, AServerThatDoesNotAnswerIsRefusedWithAReason) {
    Store other;
    std::string error;
    EXPECT_FALSE(board::openStore(other, "postgresql://board@/none?host=/nonexistent&port=1", error));
    EXPECT_NE(error, "");
    EXPECT_FALSE(board::storeOpen(other));
}

INSTANTIATE_TEST_SUITE_P(Databases, BoardStore, ::testing::Values("SQLite", "PostgreSQL"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
