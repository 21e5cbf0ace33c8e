// The desktop's command line: a player asks the program what it is and how
// it is played; with no options it simply plays.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

#ifndef HTL_VERSION
// Stands in when the build defines no version, so that --version still has something to print.
#define HTL_VERSION "unknown"
#endif

namespace {

// Ends with its own line feed, so the error message below adds none after it.
constexpr const char* usage = "usage: holdtheline [--help] [--version]\n";

constexpr const char* help =
    "Hold the Line: hold the base against soldiers, a jeep and a tank for four missions.\n"
    "\n"
    "Options:\n"
    "  --help      show this text and leave\n"
    "  --version   show the game's version and leave\n"
    "\n"
    "Controls (keyboard / gamepad):\n"
    "  aim                  arrow keys or numpad 1-9 / d-pad or left stick\n"
    "  fire, continue       Space, X or Left Ctrl / south button (A)\n"
    "  artillery strike     B or Left Alt / east button (B)\n"
    "  START                Return or numpad Enter / Start: choose, continue, abandon a mission\n"
    "  volume up / down     + and - / right and left shoulder\n"
    "  full screen          F11\n"
    "  aim and fire         the mouse: a left click fires where it points\n"
    "\n"
    "Environment:\n"
    "  HTL_DATA_DIR         a folder holding comic.ttf and music/pista2.ogg\n"
    "  XDG_DATA_HOME        the best score is kept in $XDG_DATA_HOME/holdtheline/partida\n"
    "                       (default ~/.local/share/holdtheline/partida)\n";

}  // namespace

// Returns the status to end with, 0 after an answer and 2 after an unknown option, or -1 to go on
// and play. -1 is neither status, so the caller can tell them apart.
int handleCommandLine(int argc, char** argv) {
    // Each path through the body returns, so the first argument alone decides: "--version --help"
    // prints just the version, and -1 is reached only when there are no arguments.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            std::fputs(help, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("holdtheline %s\n", HTL_VERSION);
            return 0;
        }
        // Errors go to stderr, while text the player asked for goes to stdout, where it can be
        // piped.
        std::fprintf(stderr, "holdtheline: unknown option '%s'\n%s", argv[i], usage);
        return 2;
    }
    return -1;
}
