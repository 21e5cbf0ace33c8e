#include "board/options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace board {

const char* const boardUsage =
    "usage: holdtheline-board [--listen ADDRESS:PORT] [--database PATH] [--workers N] [--allow-origin ORIGIN]\n"
    "                         [--page DIR] [--lease-seconds S] [--games-per-minute N]\n"
    "       holdtheline-board check-only [--database PATH] [--workers N] [--lease-seconds S]\n"
    "       holdtheline-board hide ID [--database PATH]\n"
    "The board of best scores: every game sent is checked by playing it back\n"
    "(docs/board.md). It listens on 127.0.0.1:8080 and keeps the board in\n"
    "$XDG_DATA_HOME/holdtheline/board.sqlite unless told otherwise.\n";

namespace {

bool wholeNumber(const char* text, long long lowest, long long highest, long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoll(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && value >= lowest && value <= highest;
}

bool readListen(const std::string& text, Options& options) {
    const size_t colon = text.rfind(':');
    long long port = 0;
    if (colon == std::string::npos || colon == 0 || !wholeNumber(text.c_str() + colon + 1, 0, 65535, port))
        return false;
    options.host = text.substr(0, colon);
    options.port = static_cast<int>(port);
    return true;
}

bool complain(const char* what, const char* argument) {
    std::fprintf(stderr, "holdtheline-board: %s%s\n%s", what, argument, boardUsage);
    return false;
}

// The command a command line starts with, if any.
struct CommandName {
    const char* name;
    Command command;
};
constexpr CommandName commandNames[] = {
    {"check-only", Command::checkOnly}, {"check-one", Command::checkOne}, {"hide", Command::hide}};

}  // namespace

bool readOptions(int argc, char** argv, Options& options) {
    int i = 1;
    for (const CommandName& named : commandNames)
        if (i < argc && std::strcmp(argv[i], named.name) == 0) {
            options.command = named.command;
            ++i;
            break;
        }
    if (options.command == Command::hide) {
        if (i >= argc || !wholeNumber(argv[i], 1, 1LL << 53, options.hidden))
            return complain("hide takes the ID of an entry", "");
        ++i;
    }
    for (; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            options.command = Command::help;
            return true;
        }
        if (i + 1 >= argc) return complain("a value is missing after ", argv[i]);
        const char* value = argv[++i];
        long long number = 0;
        if (option == "--listen" && options.command == Command::serve) {
            if (!readListen(value, options)) return complain("--listen takes ADDRESS:PORT, not ", value);
        } else if (option == "--database") {
            options.database = value;
        } else if (option == "--workers" && options.command != Command::hide) {
            if (!wholeNumber(value, 0, 64, number)) return complain("--workers takes 0 to 64, not ", value);
            options.workers = static_cast<int>(number);
        } else if (option == "--lease-seconds" && options.command != Command::hide) {
            if (!wholeNumber(value, 1, 86400, options.leaseSeconds))
                return complain("--lease-seconds takes 1 to 86400, not ", value);
        } else if (option == "--games-per-minute" && options.command == Command::serve) {
            if (!wholeNumber(value, 1, 1000000, options.gamesPerMinute))
                return complain("--games-per-minute takes 1 to 1000000, not ", value);
        } else if (option == "--page" && options.command == Command::serve) {
            options.page = value;
        } else if (option == "--allow-origin" && options.command == Command::serve) {
            options.allowedOrigin = value;
        } else {
            return complain("unknown option ", argv[i - 1]);
        }
    }
    return true;
}

std::string defaultDatabase() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const std::string folder = data && *data ? data : std::string(home ? home : ".") + "/.local/share";
    return folder + "/holdtheline/board.sqlite";
}

}  // namespace board
