// The input boundary of the desktop and the browser: the game's input calls,
// answered by the machine's input or by the layer set between them.
#include "platform/input.h"
#include "platform/inputLayer.h"
#include "platform/touchPanel.h"
#include "platform/waiting.h"

namespace {

// Each input call goes to the layer while one is set, otherwise to the machine or a plain default,
// chosen anew at every call. Polling and the frame's button update also reach the game moments, on
// either route.
const InputLayer* layer = nullptr;

}  // namespace

// Only the pointer is kept, so the layer must outlive its use; nullptr returns to the machine.
void setInputLayer(const InputLayer* inputLayer) { layer = inputLayer; }

int pollEvent(SDL_Event* event) {
    const int got = layer ? layer->poll(event) : pollMachineEvent(event);
    if (!got) reachMoment(GameMoment::pass);
    return got;
}

uint32_t quietPassesAhead(uint32_t most) { return layer ? layer->quietPassesAhead(most) : most; }

uint32_t skipQuietPasses(uint32_t count) { return layer ? layer->skipQuietPasses(count) : count; }

// Without a layer this polls the machine directly, not through pollEvent, so an empty look does
// not reach the pass moment.
int waitEvent(SDL_Event* event) { return layer ? layer->wait(event) : pollUntilEvent(pollMachineEvent, event); }

void updateButtons() {
    reachMoment(GameMoment::frame);
    if (!layer || !layer->leavesMachineAlone) updateMachineButtons();
    if (layer) layer->frame();
}

int buttonHeld(int button) { return layer ? layer->held(button) : machineButtonHeld(button); }

int openTouchDevice() { return layer ? layer->openTouchDevice() : openMachineTouchDevice(); }

int readTouchDevice(int device, unsigned char* buffer, int size) {
    return layer ? layer->readTouchDevice(device, buffer, size) : readMachineTouchDevice(device, buffer, size);
}

bool takePointerMove(int* x, int* y) { return layer ? layer->takePointerMove(x, y) : takeMachinePointerMove(x, y); }
