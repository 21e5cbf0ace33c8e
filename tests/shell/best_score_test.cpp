// The best-score file "partida": four bytes, little-endian, saved with care.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/state.h"
#include "platform/files.h"
#include "shell/bestScore.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Bytes littleEndian(int32_t value) {
    const uint32_t bits = static_cast<uint32_t>(value);
    return {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
}

class BestScoreFile : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        char pattern[] = "/tmp/holdtheline-best-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::current_path(dir);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        file = bestScorePath();
        fs::create_directories(folder());
        bestScore = 0;
        battle.totalScore = 0;
        bestScoreLoaded = false;
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::permissions(dir, fs::perms::owner_all);
        fs::remove_all(dir);
    }

    void store(const Bytes& bytes) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    Bytes stored() {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The folder of the file: the player's data folder, or on the handheld the working one.
    fs::path folder() const { return fs::absolute(file).parent_path(); }
    std::vector<std::string> filesBeside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder()))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    // A new file of any process left beside the best one.
    bool temporaryLeft() {
        const std::vector<std::string> names = filesBeside();
        return std::any_of(names.begin(), names.end(),
                           [](const std::string& name) { return name.rfind("partida.new", 0) == 0; });
    }

    fs::path previous, dir;
    std::string file;
};

TEST_F(BestScoreFile, FirstSaveWithoutAFileStoresTheTotal) {
    loadBestScore();
    EXPECT_EQ(bestScore, 0) << "shown as 0 on the first results screen";
    EXPECT_FALSE(bestScoreLoaded);
    battle.totalScore = 42;
    saveBestScore();
    EXPECT_EQ(stored(), (Bytes{42, 0, 0, 0}));
    EXPECT_EQ(bestScore, 42);
    EXPECT_EQ(filesBeside(), (std::vector<std::string>{"partida", "partida.lock"})) << "no temporary file is left behind";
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
        store(littleEndian(c.stored));
        bestScore = 0;
        bestScoreLoaded = false;
        battle.totalScore = c.total;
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
        std::remove(file.c_str());
        bestScore = 0;
        bestScoreLoaded = true;
        battle.totalScore = c.value;
        saveBestScore();
        EXPECT_EQ(stored(), c.bytes) << c.value;
    }
}

TEST_F(BestScoreFile, ShowsTheStoredBestBeforeTheNewTotalIsCompared) {
    store({0x2C, 0x01, 0, 0});  // 300
    battle.totalScore = 310;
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

// A "partida" that opens but cannot be read holds a best nobody knows: it is
// neither read nor written over, and the player is told.
TEST_F(BestScoreFile, AFileThatCannotBeReadIsNeverReplaced) {
    fs::create_directory(file);
    fs::create_directory(file + "/inside");
    bestScore = 21;
    battle.totalScore = 40;
    testing::internal::CaptureStderr();
    loadBestScore();
    EXPECT_EQ(bestScore, 21);
    saveBestScore();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bestScore, 21);
    EXPECT_TRUE(fs::is_directory(file + "/inside")) << "left alone";
    if (HTL_TELLS_THE_PLAYER) EXPECT_NE(said.find("cannot read the best score in " + file), std::string::npos) << said;
}

// A folder that cannot take files (its place is an ordinary file): nothing is
// saved, nothing changes, and the next save, once the folder can be made,
// succeeds.
TEST_F(BestScoreFile, FailedSaveChangesNothingAndTheNextOneTriesAgain) {
    if (oldBestScorePath().empty())
        GTEST_SKIP() << "the handheld keeps the file in its working folder, which the folder test below covers";
    const fs::path blocked = dir / "blocked";
    std::ofstream(blocked).put('x');
    setenv("XDG_DATA_HOME", blocked.c_str(), 1);
    file = bestScorePath();
    bestScore = 5;
    bestScoreLoaded = true;
    battle.totalScore = 99;
    testing::internal::CaptureStderr();
    saveBestScore();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bestScore, 5);
    EXPECT_NE(said.find("cannot save the best score"), std::string::npos) << said;
    fs::remove(blocked);
    saveBestScore();
    EXPECT_EQ(bestScore, 99);
    EXPECT_EQ(stored(), (Bytes{99, 0, 0, 0}));
}

// What an interrupted save may leave where the new file goes: a file or an
// empty folder is cleared away and the save goes through; a folder with
// something in it is not the game's to delete, so the stored best stays and
// the save says why.
TEST_F(BestScoreFile, SomethingLeftWhereTheNewFileGoes) {
    const struct { const char* name; bool file, filled; int32_t expected; } cases[] = {
        {"a file", true, false, 80},
        {"an empty folder", false, false, 80},
        {"a folder with something in it", false, true, 57},
    };
    for (const auto& c : cases) {
        const std::string temporary = file + ".new-" + std::to_string(getpid());
        fs::remove_all(temporary);
        store({57, 0, 0, 0});
        if (c.file) std::ofstream(temporary).put('x');
        else fs::create_directory(temporary);
        if (c.filled) std::ofstream(temporary + "/kept").put('x');
        bestScore = 0;
        bestScoreLoaded = false;
        battle.totalScore = 80;
        testing::internal::CaptureStderr();
        saveBestScore();
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(stored(), littleEndian(c.expected)) << c.name;
        EXPECT_EQ(bestScore, c.expected) << c.name;
        EXPECT_EQ(said.empty(), c.expected == 80 || !HTL_TELLS_THE_PLAYER) << c.name << ": " << said;
        if (c.filled) EXPECT_TRUE(fs::exists(temporary + "/kept")) << c.name;
    }
}

// Permissions do not stop root, and the tests may run as root: the reading
// and saving is done by a child process that has become an ordinary user.
struct UnprivilegedRun {
    int status;
    std::string said;
};

constexpr uid_t nobody = 65534;

UnprivilegedRun asOrdinaryUser(const fs::path& dir, void (*play)()) {
    const bool root = geteuid() == 0;
    if (root)
        for (const auto& entry : fs::recursive_directory_iterator(dir)) lchown(entry.path().c_str(), nobody, nobody);
    if (root) lchown(dir.c_str(), nobody, nobody);
    const std::string said = (dir / "said.txt").string();
    const pid_t child = fork();
    if (child == 0) {
        if (root && (setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(90);
        if (!std::freopen(said.c_str(), "w", stderr)) _exit(91);
        play();
        std::fflush(stderr);
        _exit(0);
    }
    int raw = 0;
    waitpid(child, &raw, 0);
    std::ifstream in(said);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

TEST_F(BestScoreFile, AFileWithoutReadPermissionKeepsItsBest) {
    store({57, 0, 0, 0});
    fs::permissions(file, fs::perms::none);
    const UnprivilegedRun run = asOrdinaryUser(dir, [] {
        battle.totalScore = 0;
        loadBestScore();
        saveBestScore();
        saveBestScore();
    });
    ASSERT_EQ(run.status, 0);
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(stored(), (Bytes{57, 0, 0, 0}));
    if (HTL_TELLS_THE_PLAYER) EXPECT_NE(run.said.find("cannot read the best score"), std::string::npos) << run.said;
    EXPECT_FALSE(temporaryLeft());
}

TEST_F(BestScoreFile, ANewFileLeftWithoutPermissionIsClearedAway) {
    store({57, 0, 0, 0});
    const UnprivilegedRun run = asOrdinaryUser(dir, [] {
        // Where this process writes its new file.
        const std::string temporary = bestScorePath() + ".new-" + std::to_string(getpid());
        std::ofstream(temporary).put('x');
        fs::permissions(temporary, fs::perms::none);
        battle.totalScore = 80;
        saveBestScore();
    });
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(stored(), (Bytes{80, 0, 0, 0}));
    EXPECT_EQ(run.said, "");
}

TEST_F(BestScoreFile, AFolderWithoutWritePermissionKeepsTheBestAndSaysSo) {
    store({57, 0, 0, 0});
    const UnprivilegedRun run = asOrdinaryUser(dir, [] {
        fs::permissions(fs::absolute(bestScorePath()).parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
        battle.totalScore = 80;
        saveBestScore();
    });
    ASSERT_EQ(run.status, 0);
    fs::permissions(folder(), fs::perms::owner_all);
    EXPECT_EQ(stored(), (Bytes{57, 0, 0, 0}));
    if (HTL_TELLS_THE_PLAYER) EXPECT_NE(run.said.find("cannot save the best score"), std::string::npos) << run.said;
}

}  // namespace
