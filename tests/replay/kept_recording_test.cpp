// A game recorded into memory, as the browser's page records its player's:
// played by a scripted player in a child process, which asks for copies of
// it in a mission and on the title menu, and once more after the game has
// ended. Each copy must play back with the program's --timedemo to the
// frame and scores it was closed on, and what it holds before its closing
// bytes must be what the recording went on to hold. A recording whose room
// runs out is closed there, says so once, and its copies from then on are
// that recording, which plays back too.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/waiting.h"
#include "replay/file.h"
#include "replay/kept.h"
#include "replay/start.h"
#include "shell/startup.h"
#include "support/events.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;
using testing_support::pushKey;

fs::path copiesDir;
int copiesMade = 0;
int framesSeen = 0;
int waitsSeen = 0;

// Each copy as a file, NAME-N.htlgame, with its frame and scores beside it.
void writeCopyAs(const char* name, int n, const RecordingCopy* copy) {
    const fs::path path = copiesDir / (name + std::to_string(n));
    if (!copy) {
        std::ofstream(path.string() + ".none");
        return;
    }
    std::ofstream file(path.string() + ".htlgame", std::ios::binary);
    file.write(reinterpret_cast<const char*>(copy->recorded), static_cast<std::streamsize>(copy->recordedSize));
    file.write(reinterpret_cast<const char*>(copy->closing), static_cast<std::streamsize>(copy->closingSize));
    std::ofstream(path.string() + ".end") << copy->frames << ' ' << copy->score << ' ' << copy->totalScore << ' '
                                          << copy->recordedSize << ' ' << copy->cutShort << '\n';
}

void writeCopy(const RecordingCopy* copy) { writeCopyAs("copy-", copiesMade++, copy); }

// A second asker, as the page's button and the best game both ask.
int otherCopiesMade = 0;
void writeOtherCopy(const RecordingCopy* copy) { writeCopyAs("other-", otherCopiesMade++, copy); }

void sayFilled() { std::ofstream(copiesDir / "filled", std::ios::app) << "filled\n"; }

void tap(SDLKey key) {
    pushKey(SDL_KEYDOWN, key);
    pushKey(SDL_KEYUP, key);
}

// Start, fire on the briefing; in mission 1 the crosshair moved and shots
// fired, copies asked for at frames 40 (by two askers) and 100 (twice by
// the same one), START at 120; back on the title menu a copy, then the
// menu's exit.
void play(GameMoment moment) {
    if (moment == GameMoment::pass) return;
    if (moment == GameMoment::waiting) {
        switch (++waitsSeen) {
            case 1: return tap(SDLK_RETURN);
            case 2: return tap(SDLK_SPACE);
            case 3: return askForRecordingCopy(writeCopy);
            case 4:
                tap(SDLK_DOWN);
                return tap(SDLK_RETURN);
            default: _exit(101);
        }
    }
    switch (++framesSeen) {
        case 20: return pushKey(SDL_KEYDOWN, SDLK_LEFT);
        case 30: pushKey(SDL_KEYUP, SDLK_LEFT); return tap(SDLK_SPACE);
        case 40:
            askForRecordingCopy(writeCopy);
            return askForRecordingCopy(writeOtherCopy);
        case 60: return tap(SDLK_SPACE);
        case 100:
            askForRecordingCopy(writeCopy);
            return askForRecordingCopy(writeCopy);
        case 120: return tap(SDLK_RETURN);
        default: return;
    }
}

struct Copy {
    Bytes bytes;
    unsigned frames;
    int score, totalScore;
    size_t recordedSize;  // before its closing bytes
    bool cutShort;
};

class KeptRecording : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("holdtheline-kept-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // The scripted game, recorded into `room` bytes, in a child process;
    // its status.
    int playGame(size_t room) {
        const pid_t child = fork();
        if (child == 0) {
            copiesDir = dir;
            setRecordingFilledHandler(sayFilled);
            if (keepGameInMemory(room) >= 0) _exit(102);
            setMomentHook(play);
            const int status = runGame();
            askForRecordingCopy(writeCopy);
            _exit(status);
        }
        int status = 0;
        if (waitpid(child, &status, 0) != child) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::vector<Copy> copies(const std::string& name = "copy-") const {
        std::vector<Copy> found;
        for (int n = 0; fs::exists(dir / (name + std::to_string(n) + ".htlgame")); ++n) {
            const std::string path = (dir / (name + std::to_string(n))).string();
            Copy copy{testing_support::readFile(path + ".htlgame"), 0, 0, 0, 0, false};
            std::ifstream(path + ".end") >> copy.frames >> copy.score >> copy.totalScore >> copy.recordedSize >>
                copy.cutShort;
            found.push_back(copy);
        }
        return found;
    }

    // The program's --timedemo of the copy: its status and the summary it printed.
    std::string timedemo(const Copy& copy, int n, int& status) const {
        const fs::path path = dir / ("played-" + std::to_string(n) + ".htlgame");
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(copy.bytes.data()), static_cast<std::streamsize>(copy.bytes.size()));
        const fs::path out = dir / "out";
        const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR XDG_DATA_HOME='" + dir.string() +
                                    "/data' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=1 " +
                                    HTL_EMULATOR + " '" + HTL_GAME_BINARY + "' --timedemo '" + path.string() +
                                    "' >'" + out.string() + "' 2>&1";
        const int raw = std::system(command.c_str());
        status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(out);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every copy ends as recorded, on the end it was closed on, and holds
    // what the whole recording (the last copy) went on to hold.
    void expectEachPlaysBack(const std::vector<Copy>& found) {
        const Bytes& whole = found.back().bytes;
        for (size_t n = 0; n < found.size(); ++n) {
            const Copy& copy = found[n];
            int status = -1;
            const std::string said = timedemo(copy, static_cast<int>(n), status);
            EXPECT_EQ(status, 0) << "copy " << n << ": " << said;
            const std::string summary = ": " + std::to_string(copy.frames) + " frames in ";
            EXPECT_NE(said.find(summary), std::string::npos) << "copy " << n << ": " << said;
            EXPECT_NE(said.find("; score " + std::to_string(copy.score) + ", total score " +
                                std::to_string(copy.totalScore) + "\n"),
                      std::string::npos)
                << "copy " << n << ": " << said;
            const replay::Contents contents = replay::checkRecording(copy.bytes.data(), copy.bytes.size());
            ASSERT_EQ(contents.problem, replay::Problem::none) << "copy " << n;
            ASSERT_LE(copy.recordedSize, whole.size());
            EXPECT_TRUE(std::equal(copy.bytes.begin(), copy.bytes.begin() + static_cast<long>(copy.recordedSize),
                                   whole.begin()))
                << "copy " << n << " is not the start of the whole recording";
        }
    }

    fs::path dir;
};

TEST_F(KeptRecording, EachCopyPlaysBackToTheMomentItWasTaken) {
    ASSERT_EQ(playGame(keptRecordingSize), 0);
    const std::vector<Copy> found = copies();
    ASSERT_EQ(found.size(), 4u);
    EXPECT_FALSE(fs::exists(dir / "filled"));
    // Two in the mission, one on the title menu after it, the whole game;
    // the second asker's copy at frame 40 is the first one's, and a handler
    // asking twice before its copy was made is handed one.
    const std::vector<Copy> other = copies("other-");
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].bytes, found[0].bytes);
    for (const Copy& copy : found) EXPECT_FALSE(copy.cutShort);
    EXPECT_GT(found[0].frames, 30u);
    EXPECT_GT(found[1].frames, found[0].frames);
    EXPECT_GT(found[2].frames, found[1].frames);
    EXPECT_EQ(found[3].frames, found[2].frames);
    expectEachPlaysBack(found);
}

// Room for the header and a few hundred bytes of play: the recording is
// closed in the mission, once, and every copy is that recording.
TEST_F(KeptRecording, ARecordingThatFillsItsRoomEndsThereAndStillPlaysBack) {
    ASSERT_EQ(playGame(keptRecordingReserve + 48), 0);
    EXPECT_EQ(testing_support::readFile((dir / "filled").string()).size(), std::string("filled\n").size());
    // Once closed, each ask is answered at once: both at frame 100.
    const std::vector<Copy> found = copies();
    ASSERT_EQ(found.size(), 5u);
    for (const Copy& copy : found) {
        EXPECT_EQ(copy.bytes, found.back().bytes);
        EXPECT_TRUE(copy.cutShort);
    }
    EXPECT_LT(found.back().frames, 100u);
    expectEachPlaysBack(found);
}

}  // namespace
