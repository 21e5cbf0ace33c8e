// The board's command line: what each option sets, and the lines it refuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "board/options.h"

namespace {

struct OptionsCase {
    const char* what;
    std::vector<std::string> line;
    bool read;
};

void PrintTo(const OptionsCase& c, std::ostream* os) { *os << c.what; }

bool readLine(std::vector<std::string> line, board::Options& options) {
    line.insert(line.begin(), "holdtheline-board");
    std::vector<char*> argv;
    for (std::string& word : line) argv.push_back(word.data());
    return board::readOptions(static_cast<int>(argv.size()), argv.data(), options);
}

class BoardOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(BoardOptions, AreReadOrRefused) {
    board::Options options;
    EXPECT_EQ(readLine(GetParam().line, options), GetParam().read);
}

const OptionsCase optionCases[] = {
    {"Nothing", {}, true},
    {"Listen", {"--listen", "0.0.0.0:9000"}, true},
    {"ListenWithNoPort", {"--listen", "127.0.0.1"}, false},
    {"ListenPastThePorts", {"--listen", "127.0.0.1:65536"}, false},
    {"ListenWithNoHost", {"--listen", ":80"}, false},
    {"Workers", {"--workers", "0"}, true},
    {"TooManyWorkers", {"--workers", "65"}, false},
    {"WorkersNotANumber", {"--workers", "two"}, false},
    {"AValueMissing", {"--database"}, false},
    {"Unknown", {"--port", "80"}, false},
    {"CheckOnly", {"check-only", "--database", "b.sqlite", "--workers", "2"}, true},
    {"CheckOnlyDoesNotListen", {"check-only", "--listen", "127.0.0.1:1"}, false},
    {"Hide", {"hide", "12"}, true},
    {"HideWithNoId", {"hide"}, false},
    {"HideZero", {"hide", "0"}, false},
    {"HideNotANumber", {"hide", "12a"}, false},
    {"LeaseTooShort", {"--lease-seconds", "0"}, false},
    {"GamesPerMinute", {"--games-per-minute", "600"}, true},
};

INSTANTIATE_TEST_SUITE_P(Lines, BoardOptions, ::testing::ValuesIn(optionCases),
                         [](const ::testing::TestParamInfo<OptionsCase>& info) { return std::string(info.param.what); });

TEST(BoardOptionsRead, EachSetsWhatItNames) {
    board::Options options;
    ASSERT_TRUE(readLine({"--listen", "0.0.0.0:9000", "--database", "postgresql://db/board", "--workers", "3",
                          "--page", "page", "--allow-origin", "https://page.example", "--lease-seconds", "5",
                          "--games-per-minute", "90"},
                         options));
    EXPECT_EQ(options.command, board::Command::serve);
    EXPECT_EQ(options.host, "0.0.0.0");
    EXPECT_EQ(options.port, 9000);
    EXPECT_EQ(options.database, "postgresql://db/board");
    EXPECT_EQ(options.workers, 3);
    EXPECT_EQ(options.page, "page");
    EXPECT_EQ(options.allowedOrigin, "https://page.example");
    EXPECT_EQ(options.leaseSeconds, 5);
    EXPECT_EQ(options.gamesPerMinute, 90);
    board::Options hiding;
    ASSERT_TRUE(readLine({"hide", "42"}, hiding));
    EXPECT_EQ(hiding.command, board::Command::hide);
    EXPECT_EQ(hiding.hidden, 42);
}

TEST(BoardOptionsRead, TheDefaultsAreLoopbackAndTheDataFolder) {
    board::Options options;
    ASSERT_TRUE(readLine({}, options));
    EXPECT_EQ(options.host, "127.0.0.1");
    EXPECT_EQ(options.port, 8080);
    EXPECT_EQ(options.workers, 1);
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string keptData = data ? data : "", keptHome = home ? home : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(board::defaultDatabase(), "/data/here/holdtheline/board.sqlite");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/ana", 1);
    EXPECT_EQ(board::defaultDatabase(), "/home/ana/.local/share/holdtheline/board.sqlite");
    if (data) setenv("XDG_DATA_HOME", keptData.c_str(), 1);
    if (home) setenv("HOME", keptHome.c_str(), 1);
}

}  // namespace
