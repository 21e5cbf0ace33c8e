// Recording a game: every input the game takes is written with the pass,
// frame or touch read it was taken in, and flushed at once. The recorder
// alone decides what happens at the moments the game has taken every input
// there was: whether the memory is too full for another pass, and whether a
// copy is due. What it calls never calls it back.
#include <cstring>

#include "platform/gameVersion.h"
#include "platform/inputLayer.h"
#include "platform/system.h"
#include "platform/waiting.h"
#include "replay/file.h"
#include "replay/parts.h"
#include "replay/start.h"

namespace {

using replay::Record;
using replay::Tag;

bool seedFixed = false;
uint32_t fixedSeed = 0;

// The counters records are keyed by: the passes that found the event queue
// empty, the mission frames (one buttons update each) and the touch reads.
uint32_t passes = 0;
uint32_t frames = 0;
uint32_t touchReads = 0;
uint32_t heldMask = 0;  // the console buttons the game sees held this frame
uint16_t pen[3] = {};   // the last touch sample: pressure, x, y

void writeRecord(const Record& record) {
    unsigned char bytes[replay::longestRecord];
    writeRecordingBytes(bytes, replay::encodeRecord(record, bytes));
}

bool isButtonEvent(const SDL_Event& event) {
    return (event.type == SDL_JOYBUTTONDOWN || event.type == SDL_JOYBUTTONUP) &&
           event.jbutton.button < replay::buttonLimit;
}

void writeEvent(Tag tag, const SDL_Event& event, uint32_t waited) {
    if (!isButtonEvent(event)) return;
    Record record{};
    record.tag = tag;
    record.key = passes;
    record.type = event.type == SDL_JOYBUTTONDOWN ? 1 : 0;
    record.button = event.jbutton.button;
    record.value = waited;
    writeRecord(record);
}

uint32_t machineHeldMask() {
    uint32_t mask = 0;
    for (int button = 0; button < replay::buttonLimit; ++button)
        if (machineButtonHeld(button)) mask |= 1u << button;
    return mask;
}

uint16_t sampleField(const unsigned char* buffer, int offset) {
    return static_cast<uint16_t>(buffer[offset] | buffer[offset + 1] << 8);
}

}  // namespace

void fixRecordingSeed(uint32_t seed) {
    seedFixed = true;
    fixedSeed = seed;
}

uint32_t startRecording(uint32_t clockSeed) {
    const uint32_t seed = seedFixed ? fixedSeed : clockSeed;
    unsigned char header[64];
    writeRecordingBytes(header, replay::encodeHeader(header, replay::formatVersion, gameVersion, seed));
    return seed;
}

namespace {

RecordedCounts counts() { return {passes, frames}; }

// Every input there was has been taken: the moment a copy can end at, and
// the last at which the memory still has room for the pass to come.
void atWholePass() {
    if (!recordingMemoryOpen()) return;
    if (!keptBytesSpoilt() && keptRoomLeft() < keptRecordingReserve) closeMemoryForWantOfRoom(counts());
    if (copyAsked()) handCopies(counts());
}

int recordedPoll(SDL_Event* event) {
    SDL_Event taken;
    const int got = pollMachineEvent(&taken);
    if (got) {
        writeEvent(Tag::event, taken, 0);
        if (event) *event = taken;
        return got;
    }
    atWholePass();
    ++passes;
    return 0;
}

// Only button events reach the waiting screens' callers, which drop
// everything else: the rest is dropped here, unrecorded.
int pollMachineButton(SDL_Event* event) {
    while (pollMachineEvent(event))
        if (isButtonEvent(*event)) return 1;
    // Nothing is half taken between two looks, so a copy of the recording
    // asked for while a screen waits is whole.
    atWholePass();
    return 0;
}

int recordedWait(SDL_Event* event) {
    const Uint32 start = SDL_GetTicks();
    SDL_Event taken;
    pollUntilEvent(pollMachineButton, &taken);
    writeEvent(Tag::waitedEvent, taken, SDL_GetTicks() - start);
    if (event) *event = taken;
    return 1;
}

void recordFrame() {
    ++frames;
    if (frames % replay::checkpointInterval == 0) {
        Record checkpoint{};
        checkpoint.tag = Tag::checkpoint;
        checkpoint.key = frames;
        checkpoint.value = currentSummary(replay::formatVersion).checksum;
        writeRecord(checkpoint);
    }
    const uint32_t mask = machineHeldMask();
    if (mask != heldMask) {
        Record held{};
        held.tag = Tag::held;
        held.key = frames;
        held.value = mask;
        writeRecord(held);
        heldMask = mask;
    }
}

// As the frame's buttons update left them, like a console's polled state.
int recordedHeld(int button) {
    return replay::maskHolds(heldMask, button);
}

int recordedTouchDevice() {
    const int device = openMachineTouchDevice();
    Record opened{};
    opened.tag = Tag::touchDevice;
    opened.type = device < 0 ? 0 : 1;
    writeRecord(opened);
    return device;
}

int recordedTouchRead(int device, unsigned char* buffer, int size) {
    const int got = readMachineTouchDevice(device, buffer, size);
    ++touchReads;
    if (size < 6) return got;
    const uint16_t sample[3] = {sampleField(buffer, 0), sampleField(buffer, 2), sampleField(buffer, 4)};
    if (std::memcmp(sample, pen, sizeof pen) == 0) return got;
    std::memcpy(pen, sample, sizeof pen);
    Record touch{};
    touch.tag = Tag::touch;
    touch.key = touchReads;
    std::memcpy(touch.pen, pen, sizeof pen);
    writeRecord(touch);
    return got;
}

bool recordedPointerMove(int* x, int* y) {
    if (!takeMachinePointerMove(x, y)) return false;
    Record move{};
    move.tag = Tag::pointer;
    move.key = frames;
    move.point[0] = static_cast<uint16_t>(*x);
    move.point[1] = static_cast<uint16_t>(*y);
    writeRecord(move);
    return true;
}

// The player's input cannot be foreseen: every pass may be quiet, and the
// sleep that lets them go by is ended by the player's input.
uint32_t recordedPassesAhead(uint32_t most) { return most; }

uint32_t recordedQuietPasses(uint32_t count) {
    passes += count;
    atWholePass();
    return count;
}

}  // namespace

const InputLayer recordingLayer{recordedPoll,        recordedWait,      recordFrame,
                                recordedHeld,        recordedTouchDevice, recordedTouchRead,
                                recordedPointerMove, recordedPassesAhead, recordedQuietPasses};

int finishRecording(GameEnd end) {
    closeRecording(end, counts());
    return 0;
}
