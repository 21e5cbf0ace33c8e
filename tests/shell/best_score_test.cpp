// The best-score file "partida": four bytes, little-endian, saved with care.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/bestScore.h"
#include "shell/gameState.h"

namespace {

namespace fs = std::filesystem;

class BestScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        char pattern[] = "/tmp/holdtheline-best-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::current_path(dir);
        bestScore = 0;
        totalScore = 0;
        bestScoreLoaded = false;
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    void store(const std::vector<unsigned char>& bytes) {
        std::ofstream file("partida", std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::vector<unsigned char> stored() {
        std::ifstream file("partida", std::ios::binary);
        return std::vector<unsigned char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    std::vector<std::string> filesHere() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::current_path())) names.push_back(entry.path().filename());
        return names;
    }

    fs::path previous, dir;
};

using Bytes = std::vector<unsigned char>;

TEST_F(BestScoreFile, FirstSaveWithoutAFileStoresTheTotal) {
    loadBestScore();
    EXPECT_EQ(bestScore, 0) << "shown as 0 on the first results screen";
    EXPECT_FALSE(bestScoreLoaded);
    totalScore = 42;
    saveBestScore();
    EXPECT_EQ(stored(), (Bytes{42, 0, 0, 0}));
    EXPECT_EQ(bestScore, 42);
    EXPECT_EQ(filesHere(), std::vector<std::string>{"partida"}) << "no temporary file is left behind";
}

TEST_F(BestScoreFile, SaveKeepsTheLargerOfStoredAndTotal) {
    const struct { int32_t stored, total, expected; } cases[] = {
        {57, 12, 57},    // a lost run, without a results screen since start-up
        {12, 57, 57},
        {80, 80, 80},    // equal totals rewrite the same value
        {300, 310, 310},
        {-5, 0, 0},
        {257, 1, 257},
    };
    for (const auto& c : cases) {
        const uint32_t bits = static_cast<uint32_t>(c.stored);
        store({static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
               static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)});
        bestScore = 0;
        bestScoreLoaded = false;
        totalScore = c.total;
        saveBestScore();
        EXPECT_EQ(bestScore, c.expected) << c.stored << " vs " << c.total;
        loadBestScore();
        EXPECT_EQ(bestScore, c.expected) << "read back";
    }
}

TEST_F(BestScoreFile, IsFourLittleEndianBytes) {
    const struct { int32_t value; Bytes bytes; } cases[] = {
        {257, {0x01, 0x01, 0x00, 0x00}},
        {600, {0x58, 0x02, 0x00, 0x00}},
        {0x12345678, {0x78, 0x56, 0x34, 0x12}},
    };
    for (const auto& c : cases) {
        std::remove("partida");
        bestScore = 0;
        bestScoreLoaded = true;
        totalScore = c.value;
        saveBestScore();
        EXPECT_EQ(stored(), c.bytes) << c.value;
    }
}

TEST_F(BestScoreFile, ShowsTheStoredBestBeforeTheNewTotalIsCompared) {
    store({0x2C, 0x01, 0, 0});  // 300
    totalScore = 310;
    loadBestScore();
    EXPECT_EQ(bestScore, 300);
    saveBestScore();
    EXPECT_EQ(stored(), (Bytes{0x36, 0x01, 0, 0}));
}

// A file too short to hold a number leaves the best score as it was.
TEST_F(BestScoreFile, ShortFilesLeaveTheValueHeld) {
    for (const Bytes& bytes : {Bytes{}, Bytes{9}, Bytes{9, 9}, Bytes{9, 9, 9}}) {
        store(bytes);
        bestScore = 33;
        loadBestScore();
        EXPECT_EQ(bestScore, 33) << bytes.size() << " bytes";
        EXPECT_TRUE(bestScoreLoaded);
    }
}

TEST_F(BestScoreFile, UnreadableFileLeavesTheValueHeld) {
    fs::create_directory("partida");  // opens, but reads nothing
    bestScore = 21;
    loadBestScore();
    EXPECT_EQ(bestScore, 21);
}

// A directory that cannot take files (here: one that no longer exists, which
// stops even root): nothing is saved, nothing changes, and the next save,
// once the directory is back, succeeds.
TEST_F(BestScoreFile, FailedSaveChangesNothingAndTheNextOneTriesAgain) {
    const fs::path gone = dir / "gone";
    fs::create_directory(gone);
    fs::current_path(gone);
    fs::remove(gone);
    bestScore = 5;
    bestScoreLoaded = true;
    totalScore = 99;
    saveBestScore();
    EXPECT_EQ(bestScore, 5);
    fs::current_path(dir);
    saveBestScore();
    EXPECT_EQ(bestScore, 99);
    EXPECT_EQ(stored(), (Bytes{99, 0, 0, 0}));
}

// The stored best survives a save that fails before the new file replaces it.
TEST_F(BestScoreFile, OldFileSurvivesASaveThatFailsBeforeTheRename) {
    store({57, 0, 0, 0});
    fs::create_directory("partida.new");  // the new file cannot be written
    totalScore = 80;
    saveBestScore();
    EXPECT_EQ(stored(), (Bytes{57, 0, 0, 0}));
    EXPECT_EQ(bestScore, 57) << "the value read before the save";
    EXPECT_TRUE(fs::is_directory("partida.new")) << "what the save did not make, it leaves alone";
}

}  // namespace
