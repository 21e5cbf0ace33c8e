// A recorded game whose results screen stays up longer: a test game with
// every input from its first START taken by a pass on (the START that
// confirms mission 1's results, as the title menu's is taken by a waiting
// screen; and all that follows it) taken `seconds` later, in the results
// screen's passes. The phone run watches it to measure what the
// results screen costs while it waits for a tap.
//
//   web_lingering_results IN OUT SECONDS
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/buttons.h"
#include "replay/file.h"
#include "shell/framePace.h"

namespace {

using replay::Record;
using replay::Tag;
using Bytes = std::vector<unsigned char>;

bool keyedByPass(Tag tag) { return tag == Tag::event || tag == Tag::waitedEvent || tag == Tag::quit; }
bool confirmsResults(const Record& record) {
    return record.tag == Tag::event && record.type == 1 && record.button == buttonStart;
}

Bytes readAll(const char* path) {
    Bytes bytes;
    FILE* file = std::fopen(path, "rb");
    if (!file) return bytes;
    unsigned char block[4096];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
        bytes.insert(bytes.end(), block, block + got);
    std::fclose(file);
    return bytes;
}

void put(Bytes& out, const unsigned char* bytes, size_t size) { out.insert(out.end(), bytes, bytes + size); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: web_lingering_results IN OUT SECONDS\n");
        return 2;
    }
    const Bytes in = readAll(argv[1]);
    const replay::Contents contents = replay::checkRecording(in.data(), in.size());
    if (contents.problem != replay::Problem::none) {
        std::fprintf(stderr, "%s %s\n", argv[1], replay::describe(contents.problem));
        return 2;
    }
    const uint32_t later = static_cast<uint32_t>(std::atoi(argv[3]) * 1000 / resultsPassPeriod);
    std::vector<Record> records;
    size_t at = contents.header.recordsStart;
    size_t confirmation = 0;
    for (Record record{}; replay::readRecord(in.data(), in.size(), at, record);) {
        if (confirmation == 0 && confirmsResults(record)) confirmation = records.size() + 1;
        records.push_back(record);
    }
    if (confirmation == 0) {
        std::fprintf(stderr, "%s: no START is taken by a pass\n", argv[1]);
        return 2;
    }
    Bytes out(48);
    out.resize(
        replay::encodeHeader(out.data(), contents.header.version, contents.header.gameVersion, contents.header.seed));
    for (size_t i = 0; i < records.size(); ++i) {
        if (i + 1 >= confirmation && keyedByPass(records[i].tag)) records[i].key += later;
        unsigned char bytes[replay::longestRecord];
        put(out, bytes, replay::encodeRecord(records[i], bytes));
    }
    replay::Trailer trailer = contents.trailer;
    trailer.passes += later;
    unsigned char bytes[replay::longestRecord];
    put(out, bytes, replay::encodeTrailer(trailer, replay::crc32(0, out.data(), out.size()), bytes));
    FILE* file = std::fopen(argv[2], "wb");
    const bool written = file && std::fwrite(out.data(), 1, out.size(), file) == out.size();
    if (file && std::fclose(file) != 0) return 2;
    return written ? 0 : 2;
}
