// What the browser's platform files share: the storage for the files the
// game keeps (the best score), and the gamepad's layout.
#pragma once

// Brings back the kept files before the game reads them, and keeps writing
// them back to the browser's storage from then on.
void loadSavedFiles();

// Makes the pad's buttons those of the browser's standard gamepad layout.
void useBrowserPadLayout();

// Keeps the browser's SDL from handing out a stream that the game would take
// for none (before anything is loaded).
void keepStreamZeroTaken();
