// Where the web build finds its data and keeps the best score: the font
// comes with the page in its data package, at the root of the program's file
// system, and the music beside the page, fetched after start-up; the best
// score lives in the browser's IndexedDB, mounted as a folder, and outlives
// a reload; the page's tabs agree on it through a database of its own.
#include <emscripten.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "platform/system.h"
#include "platform/web/browser.h"

namespace {

// The folder whose files the browser keeps.
constexpr const char* savedFolder = "/saved";

// Mounts the kept folder and waits (the game's code is suspended meanwhile)
// until the browser hands its files back: 1 then, and from then on the folder
// is written back to the browser's storage when it changed: after each save,
// at the latest a second after any change, and when the page is left. 0 when the browser keeps nothing for the
// page (no IndexedDB at all, as in some locked-down or old browsers, or one
// that refuses it), after saying why once: the folder is then the program's
// memory alone, and a stored best that could not be read back is never
// written over.
EM_ASYNC_JS(int, mountSavedFolder, (const char* folder), {
    var path = UTF8ToString(folder);
    FS.mkdir(path);
    function tell(text) {
        console.error('holdtheline: ' + text);
        if (Module['showLine']) Module['showLine']('holdtheline: ' + text);
    }
    if (typeof indexedDB === 'undefined' || !indexedDB) {
        tell('the best score cannot be kept in this browser (it has no IndexedDB); the game plays without it');
        return 0;
    }
    FS.mount(IDBFS, {}, path);
    var problem = await new Promise(function(resolve) {
        try {
            FS.syncfs(true, resolve);
        } catch (error) {
            resolve(error);
        }
    });
    if (problem) {
        FS.unmount(path);
        tell('the best score cannot be kept in this browser (' + problem + '); the game plays without it');
        return 0;
    }
    // Every tab of the page holds its own copy of the folder, and writes it
    // whole: one that read a best of 100 and saved 120 would write it over
    // the 150 another tab saved meanwhile. The best is therefore also kept
    // in a database of its own, where one transaction at a time reads it and
    // keeps the larger of it and this tab's, which this tab's file then
    // holds too. Where that database cannot be had, the folder alone keeps it.
    var bestFile = path + '/partida';
    function readBestFile() {
        try {
            var bytes = FS.readFile(bestFile);
            return bytes.length === 4 ? new DataView(bytes.buffer, bytes.byteOffset, 4).getInt32(0, true) : null;
        } catch (error) {
            return null;
        }
    }
    function writeBestFile(best) {
        var bytes = new Uint8Array(4);
        new DataView(bytes.buffer).setInt32(0, best, true);
        FS.writeFile(bestFile, bytes);
    }
    var bestBase = await new Promise(function(resolve) {
        try {
            var opening = indexedDB.open('holdtheline-best', 1);
            opening.onupgradeneeded = function() { opening.result.createObjectStore('best'); };
            opening.onsuccess = function() { resolve(opening.result); };
            opening.onerror = function() { resolve(null); };
        } catch (error) {
            resolve(null);
        }
    });
    function settleBest(done) {
        var mine = readBestFile();
        if (!bestBase) return done();
        try {
            var transaction = bestBase.transaction('best', 'readwrite');
            var store = transaction.objectStore('best');
            var reading = store.get('partida');
            reading.onsuccess = function() {
                var kept = typeof reading.result === 'number' ? reading.result : null;
                var best = kept === null ? mine : mine === null ? kept : Math.max(kept, mine);
                if (best !== null && best !== kept) store.put(best, 'partida');
                if (best !== null && best !== mine) writeBestFile(best);
            };
            transaction.oncomplete = transaction.onerror = transaction.onabort = function() { done(); };
        } catch (error) {
            done();
        }
    }
    await new Promise(settleBest);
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
    var writing = false, again = false, given = false, timer = 0;
    function persist() {
        var now = contents();
        FS.syncfs(false, function(error) {
            writing = false;
            if (!error) kept = now;
            if (!error) {
                if (again) writeBack();
                return;
            }
            if (given) return;
            given = true;
            clearInterval(timer);
            tell('the best score could not be kept in this browser (' + error + '); it is no longer saved');
        });
    }
    function writeBack() {
        again = writing;
        if (writing || given || contents() === kept) return;
        writing = true;
        settleBest(persist);
    }
    timer = setInterval(writeBack, 1000);
    // Every save ends in a file renamed into the folder: it is written back
    // as soon as the game has had its turn, not up to a second later.
    var rename = FS.rename;
    FS.rename = function(from, to) {
        rename.call(FS, from, to);
        if (to.indexOf(path + '/') === 0) setTimeout(writeBack, 0);
    };
    // A page left for another may be kept, frozen, to come back to: frozen
    // in the middle of a write, it would hold the storage from the next
    // page. It writes back when it comes back instead; a page left for good
    // writes back as it goes.
    window.addEventListener('pagehide', function(event) {
        if (!event.persisted) writeBack();
    });
    window.addEventListener('pageshow', function(event) {
        if (event.persisted) writeBack();
    });
    return 1;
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
