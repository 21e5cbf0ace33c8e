#pragma once

// Puts every actor pool, the eight map records, the tile sheet's grid, the
// score and the camera into their start-of-mission state. The ring counters
// belong to the run and carry on.
void setupMission();

// The crosshair, the jeep and the tank take their sheets' grids as the
// program starts, before any mission: a game's state has them from then on.
void takeVehicleAndCrosshairGrids();
