// The page's address is the browser's command line: `?play=NAME` shows the
// recorded game NAME at its own pace, `?timedemo=NAME` plays it as fast as it
// goes, as --play and --timedemo do on a desktop. NAME is a file beside the
// page, fetched into the program's working folder before the game starts, so
// the desktop's reader, checks and messages take it as they take a file named
// on the command line. The page shows how the program ended.
#include <emscripten.h>

#include <cstring>

#include "platform/system.h"
#include "platform/web/browser.h"

namespace {

// What the address may ask for, one at a time.
struct AddressOption {
    const char* name;
    RecordedGameUse use;
};
constexpr AddressOption addressOptions[] = {{"play", RecordedGameUse::watch}, {"timedemo", RecordedGameUse::time}};

constexpr int longestGameName = 255;
char gameName[longestGameName + 1];

// The value of the address's query parameter `name`, into `out`: its length
// in bytes, -1 when the address has no such parameter, or -2 when it has it
// more than once (which one would be meant cannot be told).
EM_JS(int, readAddressParameter, (const char* name, char* out, int size), {
    var values = new URLSearchParams(location.search).getAll(UTF8ToString(name));
    if (values.length === 0) return -1;
    if (values.length > 1) return -2;
    stringToUTF8(values[0], out, size);
    return lengthBytesUTF8(values[0]);
});

// Fetches the file `name` from beside the page into the working folder, and
// waits for it (the game's code is suspended meanwhile). A file that cannot
// be fetched is left absent, so reading it fails as for a missing file; the
// page's own files in that folder are never written over.
EM_ASYNC_JS(void, fetchBesideThePage, (const char* name), {
    var file = UTF8ToString(name);
    if (FS.analyzePath(file).exists) return;
    try {
        var response = await fetch(encodeURIComponent(file), {cache: 'no-store'});
        if (!response.ok) {
            console.warn('holdtheline: ' + file + ' could not be fetched: HTTP ' + response.status);
            return;
        }
        FS.writeFile(file, new Uint8Array(await response.arrayBuffer()));
    } catch (error) {
        console.warn('holdtheline: ' + file + ' could not be fetched', error);
    }
});

// Where the page shows the status the program ended with. An end through
// exit() (a quit request) is thrown as the runtime's ExitStatus; while the
// game runs on from a wait for the browser's promise, it surfaces as that
// promise's unhandled rejection, which is the program's end, not an error.
EM_JS(void, showExitStatus, (int status), {
    document.body.dataset.exitStatus = status;
    window.addEventListener('unhandledrejection', function(event) {
        if (event.reason instanceof ExitStatus) event.preventDefault();
    });
});

// Only a plain file name: the address must not make the page fetch anything
// but a file beside it.
bool isPlainFileName(const char* name) {
    return name[0] != '\0' && std::strchr(name, '/') == nullptr && std::strchr(name, '\\') == nullptr &&
           std::strstr(name, "..") == nullptr;
}

int refuse(const char* why) {
    reportProblem("%s", why);
    return 2;
}

}  // namespace

int handleCommandLine(int, char**, RecordedGameRequest* recorded) {
    const AddressOption* chosen = nullptr;
    for (const AddressOption& option : addressOptions) {
        const int length = readAddressParameter(option.name, gameName, sizeof gameName);
        if (length == -1) continue;
        if (chosen || length == -2) return refuse("only one recorded game at a time");
        chosen = &option;
        if (length == 0) return refuse("a recorded game's file name is missing");
        if (length > longestGameName || !isPlainFileName(gameName)) {
            reportProblem("cannot read the recorded game %s: only a file beside the page can be played",
                          length > longestGameName ? "named in the address" : gameName);
            return 2;
        }
    }
    if (!chosen) {
        keepThePlayersGame(recorded);
        return -1;
    }
    fetchBesideThePage(gameName);
    *recorded = {chosen->use, gameName};
    return -1;
}

int programEnds(int status) {
    showExitStatus(status);
    return status;
}
