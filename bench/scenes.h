// The frames the benchmarks and the measuring tools play: a game opened as
// start-up opens it, and missions held in one state frame after frame.
#pragma once

// Opens video, audio, the fonts and the resident assets. The video driver is
// whatever SDL_VIDEODRIVER names (the dummy driver when it is unset), so the
// same frames can be played headless or in a real window.
void openGame();
// Closes what openGame opened, so the process ends without SDL's threads running.
void closeGame();

// Mission 1 with nobody on the field: the map, the crosshair and the status
// line with its countdown.
void startQuietMission1();
void keepMission1Quiet();

// Mission 4 as the busiest moments of a game look: all 26 enemies on screen,
// half of them walking left (drawn mirrored), 20 corpses and two explosions.
void startBusyMission4();
void keepMission4Busy();

// Mission 4 with every ring record playing at once: more than a game ever shows.
void startCrowdedMission4();
void keepMission4Crowded();

// A mission step function and the function that holds its state.
struct Scene {
    const char* name;
    void (*start)();
    void (*keep)();
};
// The scene of that name, or nullptr.
const Scene* findScene(const char* name);
