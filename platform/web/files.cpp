// Where the web build finds its data and keeps the best score: the font
// comes with the page in its data package, at the root of the program's file
// system, and the music beside the page, fetched after start-up; the best score lives in the browser's IndexedDB,
// mounted as a folder, and outlives a reload.
#include <emscripten.h>
#include <unistd.h>

#include <string>

#include "platform/platform.h"
#include "platform/web/browser.h"

namespace {

// The folder whose files the browser keeps.
constexpr const char* savedFolder = "/saved";

// Mounts the kept folder and waits (the game's code is suspended meanwhile)
// until the browser hands its files back. From then on the folder is written
// back to the browser's storage when it changed, looked at once a second and
// when the page is left.
EM_ASYNC_JS(void, mountSavedFolder, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    FS.mount(IDBFS, {}, path);
    await new Promise(function(resolve) {
        FS.syncfs(true, function(error) {
            if (error) console.warn('holdtheline: the saved best score could not be read back', error);
            resolve();
        });
    });
    // The folder's names, times and sizes: the browser's storage is only
    // asked (a transaction each time, which a phone pays for even on a
    // screen that waits) when they changed since it last took them.
    function contents() {
        return FS.readdir(path).map(function(name) {
            var node = FS.stat(path + '/' + name);
            return name + ' ' + node.mtime.getTime() + ' ' + node.size;
        }).join('/');
    }
    var kept = contents();
    var writing = false;
    function writeBack() {
        var now = contents();
        if (writing || now === kept) return;
        writing = true;
        FS.syncfs(false, function(error) {
            writing = false;
            if (error) console.warn('holdtheline: the best score could not be kept', error);
            else kept = now;
        });
    }
    setInterval(writeBack, 1000);
    window.addEventListener('pagehide', writeBack);
});

}  // namespace

void loadSavedFiles() { mountSavedFolder(savedFolder); }

// The data package puts every file at the root, where the working folder is.
std::string findDataFile(const char* name) {
    if (access(name, R_OK) != 0 && !comesLater(name))
        reportProblem("%s is missing from the page's data; playing without it", name);
    return name;
}

std::string bestScorePath() { return std::string(savedFolder) + "/partida"; }

// A browser never had an older version of the game.
std::string oldBestScorePath() { return ""; }
