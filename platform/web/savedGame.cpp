// The player's game in the browser: recorded into memory from start-up on
// (the page has no file to write as it goes), and saved as a file on the
// player's request, with the page's "Save this game" button. A saved game
// is the recording so far, closed as if the player had quit at that moment;
// the game and its recording go on. Nothing of it leaves the browser but by
// that button.
#include <emscripten.h>

#include "platform/web/browser.h"
#include "replay/kept.h"

namespace {

// Hands the copy to the browser as a download named for the moment it was
// saved, holdtheline-YYYY-MM-DD-HHMM.htlgame, and says so on the page with
// the frames and the scores it ends on.
EM_JS(void, downloadGame, (const unsigned char* recorded, int recordedSize, const unsigned char* closing,
                           int closingSize, int frames, int score, int totalScore), {
    var bytes = [HEAPU8.slice(recorded, recorded + recordedSize), HEAPU8.slice(closing, closing + closingSize)];
    var now = new Date();
    function two(number) { return String(number).padStart(2, '0'); }
    var name = 'holdtheline-' + now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate()) + '-'
               + two(now.getHours()) + two(now.getMinutes()) + '.htlgame';
    var address = URL.createObjectURL(new Blob(bytes, {type: 'application/octet-stream'}));
    var link = document.createElement('a');
    link.href = address;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function() { URL.revokeObjectURL(address); }, 60000);
    if (Module['sayAboutGameFiles'])
        Module['sayAboutGameFiles']('Saved ' + name + ': frame ' + frames + ', score ' + score + ', total score '
                                    + totalScore + '.');
});

EM_JS(void, sayAboutGameFiles, (const char* text), {
    if (Module['sayAboutGameFiles']) Module['sayAboutGameFiles'](UTF8ToString(text));
});

void saveCopy(const RecordingCopy* copy) {
    if (!copy) {
        sayAboutGameFiles("This game cannot be saved.");
        return;
    }
    downloadGame(copy->recorded, static_cast<int>(copy->recordedSize), copy->closing,
                 static_cast<int>(copy->closingSize), static_cast<int>(copy->frames), copy->score, copy->totalScore);
}

void sayRecordingFull() {
    sayAboutGameFiles("This game is too long to be kept whole: Save this game keeps it up to this moment.");
}

}  // namespace

void keepThePlayersGame(RecordedGameRequest* recorded) {
    setRecordingFilledHandler(sayRecordingFull);
    *recorded = {RecordedGameUse::keep, nullptr};
}

// The page's "Save this game" button.
extern "C" EMSCRIPTEN_KEEPALIVE void saveThisGame() { askForRecordingCopy(saveCopy); }
