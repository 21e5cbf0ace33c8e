// What the fuzz targets share: a scratch folder for the files they feed the
// game, and a check that stops the run with the reason.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace fuzzing {

// A folder of this process's own, made on first use and removed at exit.
// Its name lives in a plain array, which outlasts every exit handler.
inline const char* scratchFolder() {
    static char folder[64] = "";
    if (folder[0] == '\0') {
        // In memory where the system offers it: the targets that feed files
        // write one per input.
        std::strcpy(folder, access("/dev/shm", W_OK) == 0 ? "/dev/shm/holdtheline-fuzz-XXXXXX"
                                                          : "/tmp/holdtheline-fuzz-XXXXXX");
        if (!mkdtemp(folder)) std::abort();
        std::atexit([] { std::filesystem::remove_all(folder); });
    }
    return folder;
}

inline std::string scratchPath(const char* name) { return std::string(scratchFolder()) + "/" + name; }

// Replaces the file with exactly these bytes.
inline void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
}

// A broken rule is a finding: say which and stop, so libFuzzer keeps the input.
inline void check(bool holds, const char* rule) {
    if (holds) return;
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

}  // namespace fuzzing
