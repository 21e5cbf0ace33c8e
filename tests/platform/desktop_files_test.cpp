// Where a desktop build keeps the best score, and the one-time take-over of
// a best that an older version left in the working folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "battle/state.h"
#include "platform/files.h"
#include "shell/bestScore.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

// Checks which path bestScorePath() picks from the environment, and how a best score in the
// working folder's "partida" is carried into the data folder. The first fixture sets XDG_DATA_HOME
// and HOME for each case and puts the earlier values back. The second works in a fresh temporary
// folder that holds both the old file and the data folder, and resets the score globals so that
// loading starts anew. Both files hold the score as four bytes, lowest first.
struct Location {
    const char* name;
    // An empty optional means the variable is not set at all, which differs from a variable set to
    // an empty string; the cases cover both.
    std::optional<std::string> xdg, home;
    std::string expected;
};

// GoogleTest finds this by the argument's type and prints the case's name in place of the raw
// bytes of the struct.
void PrintTo(const Location& c, std::ostream* os) { *os << c.name; }

class BestScoreLocation : public ::testing::TestWithParam<Location> {
protected:
    void TearDown() override {
        restore("XDG_DATA_HOME", xdg);
        restore("HOME", home);
    }
    static std::optional<std::string> saved(const char* name) {
        const char* value = std::getenv(name);
        // Copies the text, because the pointer from getenv() may no longer hold after a later
        // setenv().
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Also used by the test body to impose a case's values, since it can unset a variable as well
    // as set it.
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    // Read when the fixture is constructed, before the test body changes either variable.
    std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
};

TEST_P(BestScoreLocation, FollowsTheDesktopsDataFolder) {
    const Location& c = GetParam();
    restore("XDG_DATA_HOME", c.xdg);
    restore("HOME", c.home);
    EXPECT_EQ(bestScorePath(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, BestScoreLocation,
    ::testing::Values(Location{"DataHome", "/srv/d", "/home/p", "/srv/d/holdtheline/partida"},
                      Location{"HomeWithoutDataHome", std::nullopt, "/home/p",
                               "/home/p/.local/share/holdtheline/partida"},
                      Location{"EmptyDataHome", "", "/home/p", "/home/p/.local/share/holdtheline/partida"},
                      // A relative data home is not valid and is ignored.
                      Location{"RelativeDataHome", "here", "/home/p", "/home/p/.local/share/holdtheline/partida"},
                      Location{"NeitherSet", std::nullopt, std::nullopt, "partida"}),
    [](const ::testing::TestParamInfo<Location>& info) { return std::string(info.param.name); });

class OldBestScore : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        char pattern[] = "/tmp/holdtheline-old-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::current_path(dir);
        setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
        bestScore = 0;
        battle.totalScore = 0;
        bestScoreLoaded = false;
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    static void write(const fs::path& path, unsigned char value) {
        fs::create_directories(fs::absolute(path).parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(Bytes{value, 0, 0, 0}.data()), 4);
    }
    static Bytes read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A new start of the game: nothing read yet.
    static void restart() {
        bestScore = 0;
        bestScoreLoaded = false;
    }
    fs::path previous, dir;
};

TEST_F(OldBestScore, IsTakenOverOnceIntoTheDataFolder) {
    write("partida", 57);
    battle.totalScore = 20;
    saveBestScore();
    EXPECT_EQ(read(bestScorePath()), (Bytes{57, 0, 0, 0})) << "made on the first save, with the old best";
    EXPECT_EQ(read("partida"), (Bytes{57, 0, 0, 0})) << "the old file is left as it was";

    // From now on the data folder's file is the one: a later old file is not read.
    write("partida", 200);
    restart();
    loadBestScore();
    EXPECT_EQ(bestScore, 57);
}

TEST_F(OldBestScore, NeverLowersTheBestInTheDataFolder) {
    write(bestScorePath(), 100);
    write("partida", 50);
    restart();
    battle.totalScore = 10;
    saveBestScore();
    EXPECT_EQ(read(bestScorePath()), (Bytes{100, 0, 0, 0}));
}

TEST_F(OldBestScore, ARunBetterThanTheOldBestIsStored) {
    write("partida", 30);
    battle.totalScore = 45;
    saveBestScore();
    EXPECT_EQ(read(bestScorePath()), (Bytes{45, 0, 0, 0}));
}

TEST_F(OldBestScore, AnOldFileThatCannotBeReadIsPassedOver) {
    fs::create_directory("partida");
    battle.totalScore = 12;
    testing::internal::CaptureStderr();
    saveBestScore();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read(bestScorePath()), (Bytes{12, 0, 0, 0}));
}

}  // namespace
