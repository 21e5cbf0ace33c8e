// The page's board of best scores, which the game never calls itself: a
// run's start tells the page, which asks the board for a start token, and a
// run's end hands the page the game as recorded so far, for the player to
// send with the page's Send button. Nothing leaves the browser but by it.
#include <emscripten.h>

#include "platform/system.h"
#include "replay/kept.h"

namespace {

int32_t offeredBest = 0;

EM_JS(void, tellRunBegins, (), {
    if (Module['runBegins']) Module['runBegins']();
});

// The recording and its closing bytes as one file's bytes; null when no
// game is kept (a game watched) or its memory was spoilt.
EM_JS(void, offerGame, (const unsigned char* recorded, int recordedSize, const unsigned char* closing,
                        int closingSize, int whole, int best), {
    if (!Module['gameEnded']) return;
    var bytes = null;
    if (recorded) {
        bytes = new Uint8Array(recordedSize + closingSize);
        bytes.set(HEAPU8.subarray(recorded, recorded + recordedSize));
        bytes.set(HEAPU8.subarray(closing, closing + closingSize), recordedSize);
    }
    Module['gameEnded'](bytes, whole !== 0, best);
});

void offerCopy(const RecordingCopy* copy) {
    if (!copy) return offerGame(nullptr, 0, nullptr, 0, 0, offeredBest);
    offerGame(copy->recorded, static_cast<int>(copy->recordedSize), copy->closing,
              static_cast<int>(copy->closingSize), copy->cutShort ? 0 : 1, offeredBest);
}

}  // namespace

void runBegins() { tellRunBegins(); }

void runEnded(int32_t bestTotal) {
    offeredBest = bestTotal;
    askForRecordingCopy(offerCopy);
}
