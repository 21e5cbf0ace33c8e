// holdtheline-board run as its operator runs it, on loopback, with a
// database of its own in a scratch folder; and an HTTP client to call it.
#pragma once

#include <sys/types.h>

#include <httplib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace testing_support {

class BoardProgram {
public:
    // Starts `holdtheline-board ARGUMENTS --listen 127.0.0.1:0` (and
    // `--database FOLDER/board.sqlite` unless the arguments name one) and
    // waits for the port it says it listens on.
    BoardProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments);
    ~BoardProgram();
    BoardProgram(const BoardProgram&) = delete;
    BoardProgram& operator=(const BoardProgram&) = delete;

    int port() const { return listening; }
    httplib::Client client() const;

private:
    pid_t child = -1;
    int listening = 0;
};

// Another of its commands (check-only, hide), on the same database,
// started in the background; stopped with SIGTERM by stopProgram.
pid_t startBoardCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments);
int stopProgram(pid_t child, int signal);

// The whole of a command's run: its status and what it printed.
struct CommandRun {
    int status;
    std::string out;
};
CommandRun runBoardCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments);

// POST /games?QUERY with a recorded game's bytes; and the id it was taken
// as, -1 when it was not.
httplib::Result sendGame(httplib::Client& client, const std::string& query, const std::vector<unsigned char>& game);
long long sentId(const httplib::Result& result);

// Polls GET /games/ID until the game is entered or refused (at most a minute).
std::string stateOnceChecked(httplib::Client& client, long long id);

}  // namespace testing_support
