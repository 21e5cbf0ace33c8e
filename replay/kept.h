// A game recorded into memory instead of a file: the browser's page, which
// has no file to write as it goes, keeps its player's game this way from
// start-up on, and so does a desktop, beside --record's file when there is
// one. Copies of it are handed out on request (the page's buttons, the best
// game: shell/bestGame.h). A copy is the recording so far, closed as if the
// player had quit at that moment (its quit record and its trailer), while
// the game and its recording go on; it plays back with the desktop's --play
// and --timedemo to that moment.
#pragma once

#include <cstddef>
#include <cstdint>

// The memory the recording may fill, reserved at start-up: at 2 to 6
// kilobytes a minute of play (18 with a finger dragged all the time), hours.
constexpr size_t keptRecordingSize = 8 * 1024 * 1024;
// Once less than this is left at the end of a pass, the recording is closed
// there as a copy would be, and records nothing more: a copy from then on
// ends at that moment. A pass writes a few hundred bytes at the most.
constexpr size_t keptRecordingReserve = 64 * 1024;

// What a copy holds: the bytes recorded so far and the few that close them
// (none when the recording was closed already), and the end they close on.
// cutShort: the recording was closed early for want of room, so the copy
// ends there and does not hold the whole game.
struct RecordingCopy {
    const unsigned char* recorded;
    size_t recordedSize;
    const unsigned char* closing;
    size_t closingSize;
    uint32_t frames;
    int32_t score;
    int32_t totalScore;
    bool cutShort;
};

// Who is handed a copy: with the copy asked for, or nullptr when there is
// none (no game is kept, or its memory was spoilt). The copy's bytes are
// the recorder's: they last only while the handler runs.
using RecordingCopyHandler = void (*)(const RecordingCopy* copy);

// Asks for a copy for `handler`. It is made at the next moment the game has
// taken every input there was (a pass's end, or a screen waiting for a
// button), the only moments where a playback can quit as the player would
// have; at once when the recording is closed already. Several may wait at
// once (the page's button and the best game), each handed its copy once; a
// handler already waiting is not asked twice.
void askForRecordingCopy(RecordingCopyHandler handler);

// Told once when the recording stops for want of room.
void setRecordingFilledHandler(void (*filled)());
