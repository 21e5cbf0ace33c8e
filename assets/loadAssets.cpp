#include "assets/loadAssets.h"

#include <SDL_mixer.h>

#include <array>

#include "assets/catalogue.h"
#include "assets/embedded.h"
#include "audio/sounds.h"
#include "graphics/images.h"
#include "platform/files.h"
#include "platform/waiting.h"

Actor crosshairSheet{};
Actor jeepSheet{};
Actor tankSheet{};
Actor soldierSheet{};
Actor tileSheet{};
Actor artilleryIcon{};
Actor hudBarImage{};
Actor missionCompleteBanner{};
Actor smallExplosionSheet{};
Actor largeExplosionSheet{};

namespace {

// The records of the resident pictures, in the catalogue's load order.
const std::array<Actor*, assets::residentImageCount> residentRecords{
    &crosshairSheet, &jeepSheet,  &tankSheet,
    &soldierSheet,   &tileSheet,  &artilleryIcon,
    &hudBarImage,    &missionCompleteBanner, &smallExplosionSheet,
    &largeExplosionSheet,
};

// The sound variables, in the catalogue's load order.
const std::array<Mix_Chunk**, 4> soundVariables{
    &shotSound, &vehicleDestroyedSound, &soldierDeathSound, &explosionSound,
};

int32_t loadEntry(Actor& record, const assets::ImageEntry& entry) {
    const assets::EmbeddedFile* file = assets::findEmbedded(entry.name);
    return loadSheet(record, file ? file->data : nullptr, file ? file->length : 0, entry.keyRed,
                     entry.keyGreen, entry.keyBlue, entry.rows, entry.columns);
}

Mix_Chunk* loadSound(const assets::SoundEntry& entry) {
    const assets::EmbeddedFile* file = assets::findEmbedded(entry.name);
    if (!file) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(file->data, file->length);
    if (!stream) return nullptr;
    // The mixer closes the stream itself: the browser's SDL has no close
    // call of its own to reach through the stream.
    return Mix_LoadWAV_RW(stream, 1);
}

}  // namespace

void loadCatalogueImage(Actor& record, const char* name) {
    if (const assets::ImageEntry* entry = assets::findImage(name)) {
        loadEntry(record, *entry);
    } else {
        record.image = nullptr;
    }
}

void loadAssetGrids() {
    // A picture already loaded has its grid, and keeps its picture.
    for (int i = 0; i < assets::residentImageCount; ++i)
        if (!residentRecords[i]->image) loadEntry(*residentRecords[i], assets::imageCatalogue[i]);
}

int32_t loadAssets() {
    for (int i = 0; i < assets::residentImageCount; ++i) {
        const int32_t result = loadEntry(*residentRecords[i], assets::imageCatalogue[i]);
        letThePageBreatheWhenBusy();
        // The tile sheet is the one load whose result is looked at.
        if (assets::imageCatalogue[i].name == "tileSheet" && result != 0) return 1;
    }
    for (size_t i = 0; i < soundVariables.size(); ++i) {
        *soundVariables[i] = loadSound(assets::soundCatalogue[i]);
        letThePageBreatheWhenBusy();
    }
    musicTrack = Mix_LoadMUS(findDataFile(assets::musicFile).c_str());
    return 0;
}
