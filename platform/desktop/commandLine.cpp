// The desktop's command line: a player asks the program what it is and how
// it is played; with no options it simply plays.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/desktop/settings.h"
#include "platform/gameVersion.h"
#include "platform/system.h"

namespace {

constexpr const char* usage =
    "usage: holdtheline [--help] [--version] [--write-settings]\n"
    "                   [--record FILE | --play FILE | --timedemo FILE | --check FILE]\n";

constexpr const char* help =
    "Hold the Line: hold the base against soldiers, a jeep and a tank for four missions.\n"
    "\n"
    "Options:\n"
    "  --help             show this text and leave\n"
    "  --version          show the game's version and leave\n"
    "  --write-settings   write the default settings, each line explained, to\n"
    "                     $XDG_CONFIG_HOME/holdtheline/settings.ini (~/.config/...)\n"
    "                     when there is no such file yet, and leave\n"
    "  --record FILE      play as usual and record the game in FILE (the game that\n"
    "                     sets a new best score is kept as best.htlgame beside the\n"
    "                     best score either way)\n"
    "  --play FILE        watch the game recorded in FILE (only quitting is up to you)\n"
    "  --timedemo FILE    play the recorded game as fast as it goes and say how fast\n"
    "                     (SDL_VIDEODRIVER=dummy for no window); exit status 3 when\n"
    "                     the game does not end as recorded, 2 when FILE is unreadable\n"
    "  --check FILE       check the recorded game by its rules alone, with no window,\n"
    "                     no sound and no display needed, and say how it ended and\n"
    "                     the best total it earns; exit status as --timedemo's\n"
    "\n"
    "Controls (keyboard / gamepad):\n"
    "  aim                  arrow keys or numpad 1-9 / d-pad or left stick\n"
    "  fire, continue       Space, X or Left Ctrl / south button (A)\n"
    "  artillery strike     B or Left Alt / east button (B)\n"
    "  START                Return or numpad Enter / Start: choose, continue, abandon a mission\n"
    "  volume up / down     + and - / right and left shoulder\n"
    "  pause                P, Esc or Pause / Back (fire or P again plays on)\n"
    "  full screen          F11\n"
    "  aim and fire         the mouse: a left click fires where it points\n"
    "\n"
    "Environment:\n"
    "  HTL_DATA_DIR         a folder holding comic.ttf and music/pista2.ogg\n"
    "  XDG_DATA_HOME        the best score is kept in $XDG_DATA_HOME/holdtheline/partida\n"
    "                       (default ~/.local/share/holdtheline/partida), and the\n"
    "                       game behind it in best.htlgame beside it\n";

// Makes each folder above the file, outermost first, since mkdir makes one level at a time. The
// search starts at 1 to pass over a leading slash: /a/b/settings.ini makes /a, then /a/b, and
// leaves the last name to fopen. Results are not looked at: a folder that exists already is the
// usual case, and a real failure shows when the file is opened.
void makeFolders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0700);
}

// The player's file is theirs: it is never written over.
int writeSettings() {
    const std::string path = settingsPath();
    if (access(path.c_str(), F_OK) == 0) {
        std::fprintf(stderr, "holdtheline: %s already exists; it is left as it is\n", path.c_str());
        return 1;
    }
    makeFolders(path);
    // The x makes fopen fail if the file exists, so one that appears after the check above is
    // still not written over.
    FILE* file = std::fopen(path.c_str(), "wx");
    const std::string text = defaultSettingsText();
    const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing writes out what is still buffered, so a full disk may show only here, after fwrite
    // has counted every byte.
    if (file && std::fclose(file) != 0) return std::fprintf(stderr, "holdtheline: cannot write %s\n", path.c_str()), 1;
    if (!written) {
        std::fprintf(stderr, "holdtheline: cannot write %s: %s\n", path.c_str(), std::strerror(errno));
        return 1;
    }
    std::printf("holdtheline: the default settings are in %s\n", path.c_str());
    return 0;
}

// The options that name a recorded game; at most one of them is given.
struct GameFileOption {
    const char* name;
    RecordedGameUse use;
};
constexpr GameFileOption gameFileOptions[] = {
    {"--record", RecordedGameUse::record}, {"--play", RecordedGameUse::watch}, {"--timedemo", RecordedGameUse::time},
    {"--check", RecordedGameUse::check}};

// The pointer leads into the constant table, so it stays good after the call; nullptr means the
// argument is some other option.
const GameFileOption* gameFileOption(const char* argument) {
    for (const GameFileOption& option : gameFileOptions)
        if (std::strcmp(argument, option.name) == 0) return &option;
    return nullptr;
}

}  // namespace

int handleCommandLine(int argc, char** argv, RecordedGameRequest* recorded) {
    const GameFileOption* chosen = nullptr;
    const char* gameFile = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (const GameFileOption* option = gameFileOption(argv[i])) {
            if (chosen || i + 1 >= argc) {
                std::fprintf(stderr, "holdtheline: %s\n%s",
                             chosen ? "only one recorded game at a time" : "a recorded game's FILE is missing", usage);
                return 2;
            }
            chosen = option;
            gameFile = argv[++i];
            continue;
        }
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(usage, stdout);
            std::fputs(help, stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--write-settings") == 0) return writeSettings();
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("holdtheline %s\n", gameVersion);
            return 0;
        }
        std::fprintf(stderr, "holdtheline: unknown option '%s'\n%s", argv[i], usage);
        return 2;
    }
    // With no recorded game named, the game is kept in memory as it is
    // played, so that the game behind a new best score can be kept.
    *recorded = chosen ? RecordedGameRequest{chosen->use, gameFile}
                       : RecordedGameRequest{RecordedGameUse::keep, nullptr};
    return -1;
}
