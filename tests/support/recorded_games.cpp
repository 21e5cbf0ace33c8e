#include "support/recorded_games.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "support/files.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void RecordedGameProgram::SetUp() {
    dir = fs::temp_directory_path() / ("holdtheline-replay-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
}

void RecordedGameProgram::TearDown() { fs::remove_all(dir); }

ProgramRun RecordedGameProgram::run(const std::string& arguments, int seconds, const std::string& environment) const {
    const fs::path out = dir / "out", said = dir / "said";
    const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR " + environment +
                                " XDG_DATA_HOME='" + dir.string() + "/data' SDL12COMPAT_WINDOW_SCALING=1 " +
                                "timeout --preserve-status -s INT " + std::to_string(seconds) + " " + HTL_EMULATOR +
                                " '" + HTL_GAME_BINARY + "' " + arguments + " >'" + out.string() + "' 2>'" +
                                said.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(said)};
}

ProgramRun RecordedGameProgram::runInBackground(const std::string& arguments, const std::string& file,
                                                size_t size) const {
    const fs::path out = dir / "out", said = dir / "said", script = dir / "in-background.sh";
    std::ofstream(script) << HTL_EMULATOR << " '" << HTL_GAME_BINARY << "' " << arguments << " >'" << out.string()
                          << "' 2>'" << said.string() << "' &\n"
                          << "game=$!\n"
                          << "for i in $(seq 600); do\n"
                          << "    [ \"$(stat -c %s '" << file << "' 2>/dev/null || echo 0)\" -ge " << size
                          << " ] && break\n"
                          << "    sleep 0.1\n"
                          << "done\n"
                          << "kill -TERM $game\n"
                          << "wait $game\n";
    const std::string command = "cd '" + dir.string() + "' && env -u HTL_DATA_DIR XDG_DATA_HOME='" + dir.string() +
                                "/data' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL12COMPAT_WINDOW_SCALING=1 "
                                "sh '" +
                                script.string() + "'";
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, contents(out), contents(said)};
}

std::string RecordedGameProgram::write(const std::string& name, const Bytes& bytes) const {
    const fs::path path = dir / name;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

Bytes testGame(const char* name) { return readFile(sourcePath(std::string("tests/data/") + name + ".htlgame")); }

const std::vector<BadFileCase> badRecordedGames{
    {"NotARecording", [] { return Bytes{'h', 'e', 'l', 'l', 'o', '\n'}; }, "is not a recorded game of Hold the Line"},
    {"NewerFormat",
     [] {
         Bytes bytes = testGame("mission1");
         bytes[8] = replay::formatVersion + 1;
         return bytes;
     },
     "was recorded by a newer version of the game"},
    {"CutShort",
     [] {
         Bytes bytes = testGame("mission1");
         bytes.resize(bytes.size() / 2);
         return bytes;
     },
     "is cut short"},
    {"AChangedByte",
     [] {
         Bytes bytes = testGame("mission1");
         bytes[bytes.size() / 2] ^= 0x10;
         return bytes;
     },
     "is damaged"},
    {"AnEventPastTheLastPass", [] { return rewritten(testGame("mission1"), MoveTheEndBeforeTheLastEvent{}); },
     "is damaged"},
    {"NoTrailer",
     [] {
         const Bytes whole = testGame("mission1");
         const replay::Contents contents = replay::checkRecording(whole.data(), whole.size());
         return Bytes(whole.begin(), whole.begin() + static_cast<long>(contents.trailerStart));
     },
     "ends without its closing record"},
};

}  // namespace testing_support
