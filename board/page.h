// The web page's files served beside the board (--page DIR), so that one
// process serves the page and its board: read once at start, compressed
// once (brotli and gzip), and revalidated by every visit.
#pragma once

#include <string>

namespace httplib {
class Server;
}

namespace board {

// Reads the regular files in `folder` and its folders and serves them at
// /PATH, index.html at /; the board's own routes, set up first, come first. False, with the reason, when the folder
// cannot be read or has no index.html.
bool servePage(httplib::Server& server, const std::string& folder, std::string& error);

}  // namespace board
