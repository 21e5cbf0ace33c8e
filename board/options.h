// The board's command line.
#pragma once

#include <string>

namespace board {

enum class Command { serve, checkOnly, hide, checkOne, help };

struct Options {
    Command command = Command::serve;
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string database;  // empty: $XDG_DATA_HOME/holdtheline/board.sqlite
    int workers = 1;
    long long leaseSeconds = 60;  // a silent worker's game is checked again after this
    std::string allowedOrigin;
    std::string page;  // the web page's folder, served beside the board
    long long gamesPerMinute = 30;  // from one address
    long long hidden = 0;  // hide: the entry taken off
};

// Reads the command line; false, after saying why on standard error, when
// it cannot be read.
bool readOptions(int argc, char** argv, Options& options);

extern const char* const boardUsage;

// Where the board is kept when no --database is given.
std::string defaultDatabase();

}  // namespace board
