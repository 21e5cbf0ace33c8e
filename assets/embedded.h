// The pictures and sounds compiled into the program, byte for byte.
#pragma once

#include <cstdint>
#include <string_view>

namespace assets {

struct EmbeddedFile {
    const char* name;  // the asset's name, e.g. "tileSheet"
    const unsigned char* data;
    int32_t length;
};

// Made at build time from every PNG under assets/images and every WAV
// under assets/sounds.
extern const EmbeddedFile embeddedFiles[];
extern const int embeddedFileCount;

// The embedded file of that asset name, or nullptr.
const EmbeddedFile* findEmbedded(std::string_view name);

}  // namespace assets
