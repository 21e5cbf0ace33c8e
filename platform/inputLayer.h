// The input boundary. Every input the game acts on comes through the calls
// of platform/input.h and platform/touchPanel.h (pollEvent, waitEvent,
// updateButtons, buttonHeld, the touch device, takePointerMove). Beneath
// them is the machine's own input; a layer may stand between the two, taking
// the machine's input and handing the game its own (recorded games,
// replay/). Without a layer the machine's input passes straight on. The
// handheld's buttons are joystick 0 and take no layer.
#pragma once

#include <SDL.h>

#include <cstdint>

// What a layer answers in place of the machine; each call may take from the
// machine's own input below.
struct InputLayer {
    int (*poll)(SDL_Event* event);
    int (*wait)(SDL_Event* event);
    void (*frame)();  // after the machine's buttons were updated
    int (*held)(int button);
    int (*openTouchDevice)();
    int (*readTouchDevice)(int device, unsigned char* buffer, int size);
    bool (*takePointerMove)(int* x, int* y);
    uint32_t (*quietPassesAhead)(uint32_t most);
    uint32_t (*skipQuietPasses)(uint32_t count);
    // True for a layer with no machine beneath: a game checked by its rules
    // alone, where SDL's events were never started.
    bool leavesMachineAlone = false;
};

// Puts a layer between the machine and the game; nullptr takes it away.
void setInputLayer(const InputLayer* layer);

// The machine's own input: the same calls as in platform/input.h and
// platform/touchPanel.h, with no layer.
int pollMachineEvent(SDL_Event* event);
void updateMachineButtons();
int machineButtonHeld(int button);
int openMachineTouchDevice();
int readMachineTouchDevice(int device, unsigned char* buffer, int size);
bool takeMachinePointerMove(int* x, int* y);
