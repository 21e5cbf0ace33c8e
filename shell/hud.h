// The status line over the top of every mission frame: the bar, the
// artillery icon while the strike is ready, "TIME:" and the countdown
// (missions 1 to 3), "SCORE:" and the score.
#pragma once

#include "graphics/cachedText.h"
#include "graphics/numberText.h"

struct HudTexts {
    CachedText timeLabel;
    CachedText scoreLabel;
    NumberText countdown;
    NumberText score;
};

// Renders the mission's status-line texts, so that its frames allocate nothing.
void prepareHud(int mission);

// Draws the status line; a text is rendered again only when its number changed.
void drawHud(int mission);

// The status line's texts as last drawn.
const HudTexts& hudTexts();

// Frees the texts (the fonts are about to close); the next frame renders them again.
void releaseHudTexts();
