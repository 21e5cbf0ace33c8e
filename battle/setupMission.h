#pragma once

// Puts every actor pool, the eight map records, the tile sheet's grid, the
// score and the camera into their start-of-mission state. The ring counters
// belong to the run and carry on.
void setupMission();
