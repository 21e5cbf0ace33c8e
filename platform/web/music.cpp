// The music comes after the page has started, so that the title menu does
// not wait for it: the game looks for it, finds it on its way and plays
// silently, as without a music file; once the browser has it, it is loaded,
// and each mission from then on starts it.
#include <emscripten.h>
#include <SDL_mixer.h>

#include <cstring>

#include "assets/catalogue.h"
#include "audio/sounds.h"
#include "platform/web/browser.h"

namespace {

// Fetches the file beside the page into the program's file system, then
// hands it to the game. A failed fetch leaves the game silent, with one note.
// The fetch starts at the game's first wait, when the title menu is on the
// canvas, so nothing of it delays the title; the page is told then too, and
// once the music is in (or could not be had) it keeps its files for the next
// visit, taking them from the browser's cache where they just came.
EM_JS(void, fetchLater, (const char* file), {
    var name = UTF8ToString(file);
    setTimeout(function() {
    window.dispatchEvent(new Event('holdtheline-started'));
    fetch(name).then(function(response) {
        if (!response.ok) throw new Error('HTTP ' + response.status);
        return response.arrayBuffer();
    }).then(function(bytes) {
        var folder = name.lastIndexOf('/') > 0 ? '/' + name.substring(0, name.lastIndexOf('/')) : '/';
        FS.mkdirTree(folder);
        FS.writeFile('/' + name, new Uint8Array(bytes));
        Module['_loadArrivedMusic']();
    }).catch(function(error) {
        console.warn('holdtheline: ' + name + ' could not be fetched; playing without it', error);
    }).then(function() {
        window.dispatchEvent(new Event('holdtheline-fetched'));
    });
    }, 0);
});

bool fetching = false;

}  // namespace

bool comesLater(const char* name) {
    if (std::strcmp(name, assets::musicFile) != 0) return false;
    if (!fetching) fetchLater(name);
    fetching = true;
    return true;
}

extern "C" EMSCRIPTEN_KEEPALIVE void loadArrivedMusic() {
    if (!musicTrack) musicTrack = Mix_LoadMUS(assets::musicFile);
}
