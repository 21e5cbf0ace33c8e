// Two or more copies of the game on one desktop, each with its results on
// the screen, saving their best into the same data folder: whatever order
// they save in, or all at once, the stored best is the highest any saved.
// Each copy is a child process running the game's own save.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/state.h"
#include "platform/files.h"
#include "shell/bestScore.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;

// A copy of the game as it shows its results (the best read then), which
// saves `total` once every writing end of the pipe `start` is closed (at
// once without one). It exits with 0 when it shows a best no lower than its
// total.
pid_t startCopy(int32_t total, const int* start) {
    const pid_t child = fork();
    if (child != 0) return child;
    bestScore = 0;
    bestScoreLoaded = false;
    battle.totalScore = total;
    loadBestScore();
    char nothing = 0;
    if (start && (close(start[1]) != 0 || read(start[0], &nothing, 1) != 0)) _exit(2);
    saveBestScore();
    _exit(bestScore >= total ? 0 : 3);
}

bool finished(pid_t child) {
    int raw = 0;
    return waitpid(child, &raw, 0) == child && WIFEXITED(raw) && WEXITSTATUS(raw) == 0;
}

class BestScoreCopies : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        char pattern[] = "/tmp/holdtheline-copies-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::current_path(dir);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        file = bestScorePath();
        bestScore = 0;
        bestScoreLoaded = false;
    }
    void TearDown() override {
        // The tests after these start from a program that read nothing.
        forgetBestScore();
        battle.totalScore = 0;
        fs::current_path(previous);
        fs::remove_all(dir);
    }

    int32_t stored() const {
        const std::vector<uint8_t> bytes = testing_support::readFile(file);
        EXPECT_EQ(bytes.size(), 4u);
        return bytes.size() == 4 ? static_cast<int32_t>(testing_support::readLittle32(bytes, 0)) : -1;
    }
    void store(int32_t value) {
        bestScore = value;
        battle.totalScore = value;
        saveBestScore();
        ASSERT_EQ(stored(), value);
        bestScore = 0;
        bestScoreLoaded = false;
    }
    std::vector<std::string> temporariesLeft() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(fs::absolute(file).parent_path()))
            if (entry.path().filename().string().rfind("partida.new", 0) == 0) names.push_back(entry.path());
        return names;
    }

    fs::path previous, dir;
    std::string file;
};

// This copy reads the best as its results show, another one saves meanwhile,
// then this one saves.
struct OrderCase {
    const char* name;
    int32_t before;  // -1: no best stored yet
    int32_t other, mine, expected;
};

TEST_F(BestScoreCopies, ASaveReadsWhatAnotherCopySavedMeanwhile) {
    const OrderCase cases[] = {
        {"the other higher, with a best stored", 50, 200, 100, 200},
        {"the other lower, with a best stored", 50, 80, 120, 120},
        {"the other's first best higher than mine", -1, 30, 10, 30},
        {"the other's first best of 0, mine higher", -1, 0, 7, 7},
        {"the same total", 50, 90, 90, 90},
        {"neither beats the stored best", 500, 90, 120, 500},
    };
    for (const OrderCase& c : cases) {
        std::remove(file.c_str());
        if (c.before >= 0) store(c.before);
        battle.totalScore = c.mine;
        loadBestScore();
        EXPECT_EQ(bestScore, c.before >= 0 ? c.before : 0) << c.name;
        ASSERT_TRUE(finished(startCopy(c.other, nullptr))) << c.name;
        saveBestScore();
        EXPECT_EQ(stored(), c.expected) << c.name;
        EXPECT_EQ(bestScore, c.expected) << c.name << ": shown after the save";
        EXPECT_EQ(temporariesLeft(), std::vector<std::string>{}) << c.name;
        bestScoreLoaded = false;
        bestScore = 0;
    }
}

// Several copies at once, each round's totals spread below and above the
// best so far; every copy has read the best before any of them saves.
TEST_F(BestScoreCopies, CopiesSavingAtOnceKeepTheHighest) {
    constexpr int rounds = 8, copies = 6;
    int32_t highest = -1;
    for (int round = 0; round < rounds; ++round) {
        int start[2];
        ASSERT_EQ(pipe(start), 0);
        std::vector<pid_t> children;
        for (int copy = 0; copy < copies; ++copy) {
            const int32_t total = (copy * 37 + round * 53) % 300;
            highest = std::max(highest, total);
            children.push_back(startCopy(total, start));
        }
        close(start[0]);
        close(start[1]);
        for (const pid_t child : children) EXPECT_TRUE(finished(child)) << "round " << round;
        EXPECT_EQ(stored(), highest) << "round " << round;
        EXPECT_EQ(temporariesLeft(), std::vector<std::string>{}) << "round " << round;
    }
}

TEST_F(BestScoreCopies, TheLockIsAPrivateFileBesideTheBest) {
    battle.totalScore = 12;
    saveBestScore();
    struct stat status{};
    ASSERT_EQ(stat((file + ".lock").c_str(), &status), 0);
    EXPECT_TRUE(S_ISREG(status.st_mode));
    EXPECT_EQ(status.st_mode & 077, 0u) << "nobody else may open it";
}

// A folder where the lock goes: the best is saved without the lock.
TEST_F(BestScoreCopies, ASaveWithoutTheLockStillKeepsTheBest) {
    store(12);
    fs::remove(file + ".lock");
    fs::create_directories(file + ".lock/inside");
    battle.totalScore = 40;
    const std::string said = testing_support::stderrOf([] { saveBestScore(); });
    EXPECT_EQ(said, "");
    EXPECT_EQ(stored(), 40);
    EXPECT_EQ(bestScore, 40);
    EXPECT_TRUE(fs::is_directory(file + ".lock/inside")) << "left alone";
}

}  // namespace
