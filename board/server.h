// The board's API, JSON over HTTP (docs/board.md): games sent and asked
// after, the board itself, the recordings, start tokens.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace board {

struct ServerSettings {
    std::string database;
    std::string allowedOrigin;  // empty: no other origin may call
    size_t gamesPerMinute;      // from one address
};

// Sets up every route of the API on `server`.
void serveBoard(httplib::Server& server, const ServerSettings& settings);

}  // namespace board
