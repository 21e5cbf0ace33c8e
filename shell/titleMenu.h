#pragma once

// The two entries of the title menu.
constexpr int menuStart = 0;
constexpr int menuLeave = 1;

// Shows the title menu until START is confirmed; returns the chosen entry.
int runTitleMenu();
