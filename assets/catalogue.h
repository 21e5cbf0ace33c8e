// The game's asset catalogue: every picture and sound compiled into the
// program, with the size, transparent colour and frame grid the game relies
// on, and the two files it reads from the working directory.
#pragma once

#include <array>
#include <string_view>

namespace assets {

// A key component of -1 means "no transparent colour".
struct ImageEntry {
    std::string_view name;
    int width, height;
    int keyRed, keyGreen, keyBlue;
    int rows, columns;
    bool resident;  // loaded once at start-up; otherwise loaded by the screen that shows it
};

// Resident images first, in the order start-up loads them, then the screens' own.
constexpr std::array<ImageEntry, 14> imageCatalogue{{
    {"crosshairImage", 16, 16, 255, 0, 255, 1, 1, true},
    {"jeepImage", 32, 26, 255, 0, 255, 1, 1, true},
    {"tankImage", 31, 25, 255, 0, 255, 1, 1, true},
    {"soldierSheet", 96, 42, 255, 0, 255, 3, 6, true},
    {"tileSheet", 720, 160, 240, 0, 240, 10, 45, true},
    {"artilleryIcon", 24, 20, -1, -1, -1, 1, 1, true},
    {"hudBarImage", 320, 20, -1, -1, -1, 1, 1, true},
    {"missionCompleteBanner", 230, 40, 255, 0, 255, 1, 1, true},
    {"smallExplosionSheet", 288, 48, 255, 0, 255, 1, 6, true},
    {"largeExplosionSheet", 192, 43, 255, 0, 255, 1, 4, true},
    {"titleScreenImage", 320, 240, -1, -1, -1, 1, 1, false},
    {"menuCursorImage", 16, 15, 255, 0, 255, 1, 1, false},
    {"briefingScreenImage", 320, 240, -1, -1, -1, 1, 1, false},
    {"gameOverScreenImage", 320, 240, -1, -1, -1, 1, 1, false},
}};

constexpr int residentImageCount = 10;

// Uncompressed PCM; lengths in milliseconds.
struct SoundEntry {
    std::string_view name;
    int bitsPerSample;
    int channels;
    int rate;
    int milliseconds;
};

// In the order start-up loads them.
constexpr std::array<SoundEntry, 4> soundCatalogue{{
    {"shotSound", 16, 1, 8000, 260},
    {"vehicleDestroyedSound", 8, 1, 11025, 1080},
    {"soldierDeathSound", 16, 1, 22050, 810},
    {"explosionSound", 16, 1, 8000, 2180},
}};

// Read from the working directory, not compiled in.
constexpr const char* fontFile = "comic.ttf";
constexpr const char* musicFile = "music/pista2.ogg";
constexpr int smallFontSize = 11;
constexpr int largeFontSize = 14;

const ImageEntry* findImage(std::string_view name);
const SoundEntry* findSound(std::string_view name);

}  // namespace assets
