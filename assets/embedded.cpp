/*
 * Linear search bounded by embeddedFileCount, as the extern array's size is unknown here.
 */
#include "assets/embedded.h"

namespace assets {

const EmbeddedFile* findEmbedded(std::string_view name) {
    for (int i = 0; i < embeddedFileCount; ++i)
        if (name == embeddedFiles[i].name) return &embeddedFiles[i];
    return nullptr;
}

}  // namespace assets
