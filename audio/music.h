#pragma once

// Starts the music from its beginning, looping without end. Without a music
// file nothing plays.
void startMusic();

void stopMusic();
