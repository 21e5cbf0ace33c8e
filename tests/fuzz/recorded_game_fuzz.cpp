// The recorded game's reader, on any bytes: it ends, names one problem or
// none, never reads past the file, and a file it takes whole is exactly what
// the writer makes of the records it read (so nothing was lost or invented).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "fuzz_support.h"
#include "replay/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const replay::Contents contents = replay::checkRecording(data, size);
    if (contents.problem != replay::Problem::none) return 0;

    std::vector<unsigned char> again(64);
    again.resize(
        replay::encodeHeader(again.data(), contents.header.version, contents.header.gameVersion, contents.header.seed));
    fuzzing::check(again.size() == contents.header.recordsStart, "the header is written back as long as it was read");
    size_t offset = contents.header.recordsStart;
    replay::Record record{};
    while (replay::readRecord(data, size, offset, record)) {
        unsigned char bytes[replay::longestRecord];
        again.insert(again.end(), bytes, bytes + replay::encodeRecord(record, bytes));
    }
    fuzzing::check(offset == contents.trailerStart, "the records end where the trailer starts");
    unsigned char trailer[replay::longestRecord];
    again.insert(
        again.end(), trailer,
        trailer + replay::encodeTrailer(contents.trailer, replay::crc32(0, again.data(), again.size()), trailer));
    fuzzing::check(again.size() == size && std::equal(again.begin(), again.end(), data),
                   "a whole recording is written back byte for byte");
    fuzzing::check(replay::checkRecording(data, size - 1).problem != replay::Problem::none,
                   "a recording one byte short is not whole");
    return 0;
}
