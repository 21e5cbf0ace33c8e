// Which of SDL's video drivers the desktop game may open its window with.
#pragma once

// Unless the player named a driver (SDL_VIDEODRIVER), SDL may only open a
// display that shows the window: with none to reach, the window does not
// open and the game ends saying so, instead of playing on where nobody sees
// it. Called before SDL starts its video.
void keepToDisplaysThatShow();
