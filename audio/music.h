#pragma once

// Starts the music from its beginning, looping without end. Without a music
// file nothing plays.
void startMusic();

void stopMusic();

// Holds the music where it is while a mission is paused, and goes on from there.
void pauseMusic();
void resumeMusic();
