// A desktop's pause: the mission stands still under a darkened picture until
// the player plays on. The handheld never sends the pause buttons.
#pragma once

// Holds the mission until P, Esc, Pause or fire; true to play on, false when
// START left the mission (as START does in play).
bool runPause();

// The texts of the pause screen.
constexpr const char* pausedText = "PAUSED";
constexpr const char* pauseHelpText = "P, Esc or fire: play on    START: leave";
