/*
 * Linear, case-sensitive lookups by exact name, returning pointers into the static tables.
 */
#include "assets/catalogue.h"

namespace assets {

const ImageEntry* findImage(std::string_view name) {
    for (const ImageEntry& entry : imageCatalogue)
        if (entry.name == name) return &entry;
    // loadCatalogueImage answers this by clearing the record's image.
    return nullptr;
}

const SoundEntry* findSound(std::string_view name) {
    for (const SoundEntry& entry : soundCatalogue)
        if (entry.name == name) return &entry;
    return nullptr;
}

}  // namespace assets
