// What each mission starts with and which of the rules it plays by.
#pragma once

#include <array>
#include <cstdint>

// A mission that has no countdown keeps the one it started with.
constexpr int32_t countdownUnchanged = -1;
// No number of kills ends the mission.
constexpr int32_t noKillTarget = -1;

struct MissionRules {
    int32_t countdown;   // seconds until the reinforcements
    int32_t crosshairX;  // where the crosshair starts
    int32_t scrollX;     // where the camera starts
    // The countdown runs, and with its frames the artillery readies: where
    // it does not, neither the reinforcements nor the artillery ever come.
    bool timed;
    int32_t killTarget;  // the mission ends when the kills stand at exactly this
};

// Indexed by mission - 1. Mission 4 has no reinforcements and no artillery:
// it ends when the kills stand at exactly 600.
constexpr std::array<MissionRules, 4> missionRules{{
    {120, 270, 0, true, noKillTarget},
    {240, 330, 0, true, noKillTarget},
    {300, 390, 320, true, noKillTarget},
    {countdownUnchanged, 530, 0, false, 600},
}};
