// Every text the game writes on screen, as the game words it (spelling
// included): the four briefings and the labels of the screens and the HUD.
#pragma once

#include <array>

namespace shell {

constexpr int briefingMaxLines = 6;

struct Briefing {
    const char* title;
    int bodyX;
    int lineCount;
    std::array<const char*, briefingMaxLines> lines;
};

// Indexed by mission - 1.
constexpr std::array<Briefing, 4> briefings{{
    {"Warm up", 56, 4,
     {"Your mission is defend this base", "It's a empty zone, and it isn't",
      "too dificult kill all the enemies.", "Reinforcements arrive in 2 minutes", nullptr,
      nullptr}},
    {"Let's party", 56, 5,
     {"This is a dangerous one and critical", "for our purposes, defend it with your",
      "life, we send you an artillery attack", "Resist 4 minutes until reinforcements", "arrive",
      nullptr}},
    {"Complications", 54, 6,
     {"Things are going a bit complicated.", "Our radar alert of an incoming",
      "troops, this time they come for both", "sides. We need this base at all costs",
      "Good luck, and strengthten your defense", "Reinforcements arrive in 5 minutes"}},
    {"The great ofense", 53, 6,
     {"It seems that the enemy are falling back", "but it's only a treat, they are planning",
      "an ofense, over an area abandoned", "This time you don't have any reinforcement",
      "Kill all the enemies and restore peace :)", "Good luck buddy, you need it"}},
}};

// Every number the screens and the HUD write is formatted with "%d" into a
// buffer of this size.
constexpr int numberTextSize = 100;

constexpr const char* pressXText = "Press X to continue";
constexpr const char* pressStartText = "Press START to continue";
constexpr const char* bestScoreLabel = "Best score:";
constexpr const char* deathsLabel = "Deaths:";
constexpr const char* totalMassacreLabel = "Total massacre:";
constexpr const char* timeLabel = "TIME:";
constexpr const char* scoreLabel = "SCORE:";

}  // namespace shell
