// The browser's start-up, messages and sound: the saved files come back
// from the browser's storage before the game reads them, and the sound
// starts on the player's first key or click, as browsers require.
#include <emscripten.h>

#include <cstdarg>
#include <cstdio>

#include "assets/catalogue.h"
#include "platform/sdl/keyboard.h"
#include "platform/system.h"
#include "platform/web/browser.h"

namespace {

// A browser keeps an audio context silent until the page is touched; the
// first key, click or tap wakes it, whichever comes first. A phone's browser
// lets it wake only when a finger lifts, so each touch tries until it runs.
EM_JS(void, wakeSoundOnFirstTouch, (), {
    var types = ['keydown', 'mousedown', 'touchstart', 'touchend'];
    function wake() {
        if (typeof SDL === 'undefined' || !SDL.audioContext) return;
        var context = SDL.audioContext;
        if (context.state === 'suspended') context.resume();
        if (context.state !== 'running' && navigator.userActivation && !navigator.userActivation.isActive) return;
        types.forEach(function(type) { window.removeEventListener(type, wake, true); });
    }
    types.forEach(function(type) { window.addEventListener(type, wake, true); });
});

// The browser's SDL draws texts with the page's fonts, asking for the font by
// the file name the game opens ("comic.ttf"): the game's own font, from the
// page's data, is given to the page under that name before any text is drawn.
EM_ASYNC_JS(void, givePageTheFont, (const char* file), {
    var name = UTF8ToString(file);
    try {
        var face = new FontFace(name, FS.readFile('/' + name));
        await face.load();
        document.fonts.add(face);
    } catch (error) {
        console.warn('holdtheline: ' + name + ' could not be used; texts fall back to the browser font', error);
    }
});

EM_JS(int, pointerIsCoarse, (), { return matchMedia('(pointer: coarse)').matches ? 1 : 0; });

}  // namespace

void initPlatform() {
    loadSavedFiles();
    givePageTheFont(assets::fontFile);
    wakeSoundOnFirstTouch();
    useBrowserPadLayout();
    keepStreamZeroTaken();
}

// An error in the browser's console (the library's own notes on stderr are
// only warnings there), and a line on the page.
void reportProblem(const char* format, ...) {
    char line[512];
    std::va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, sizeof line, format, arguments);
    va_end(arguments);
    EM_ASM({
        var text = 'holdtheline: ' + UTF8ToString($0);
        console.error(text);
        if (Module['showLine']) Module['showLine'](text);
    }, line);
}

// The browser's mixer plays through Web Audio, which every browser that runs
// the page has: there is nothing quieter to fall back to.
bool fallBackToSilentAudio(const char* error) {
    reportProblem("no sound (%s)", error);
    return false;
}

// The page stays as it is when the player leaves the menu.
void handOverToLauncher() {}

// A page has no settings file: the desktop's defaults.
int startingVolume() { return -1; }

// A phone's finger is a coarse pointer; a keyboard comes with a fine one.
bool playerHasKeys() { return !pointerIsCoarse(); }
