// The browser's storage for the files the game keeps (the best score).
#pragma once

// Brings back the kept files before the game reads them, and keeps writing
// them back to the browser's storage from then on.
void loadSavedFiles();
