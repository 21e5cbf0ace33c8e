// Recorded games through the built program, headless: a scratch folder per
// test, the program run in it, and the test games rewritten into other,
// still well-formed games.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "replay/file.h"

namespace testing_support {

using Bytes = std::vector<unsigned char>;

struct ProgramRun {
    int status;
    std::string out, said;  // standard output and standard error
};

class RecordedGameProgram : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The game with `arguments`, in the scratch folder with a best-score
    // folder of its own, with `environment` (env's options and assignments;
    // SDL's dummy drivers by default); stopped with SIGINT after `seconds`.
    ProgramRun run(const std::string& arguments, int seconds = 60,
                   const std::string& environment = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy") const;

    // The game started with `arguments`; once `file` has grown to `size`
    // bytes, it is sent SIGTERM (a background job of a script ignores
    // SIGINT), and its status is taken.
    ProgramRun runInBackground(const std::string& arguments, const std::string& file, size_t size) const;

public:
    // `bytes` as the file `name` in the scratch folder; its path.
    std::string write(const std::string& name, const Bytes& bytes) const;

protected:
    std::filesystem::path dir;
};

// A recorded test game of tests/data/, by its name ("mission1").
Bytes testGame(const char* name);

// The recording's records, each changed by `change`, with a fresh trailer:
// a whole, well-formed file of another game.
template <typename Change>
Bytes rewritten(const Bytes& original, Change change) {
    const replay::Contents contents = replay::checkRecording(original.data(), original.size());
    Bytes bytes(original.begin(), original.begin() + static_cast<long>(contents.header.recordsStart));
    size_t offset = contents.header.recordsStart;
    replay::Record record{};
    replay::Trailer trailer = contents.trailer;
    while (replay::readRecord(original.data(), original.size(), offset, record)) {
        change(record, trailer);
        unsigned char buffer[replay::longestRecord];
        bytes.insert(bytes.end(), buffer, buffer + replay::encodeRecord(record, buffer));
    }
    change.finish(trailer);
    unsigned char buffer[replay::longestRecord];
    const size_t size = replay::encodeTrailer(trailer, replay::crc32(0, bytes.data(), bytes.size()), buffer);
    bytes.insert(bytes.end(), buffer, buffer + size);
    return bytes;
}

// The trailer's pass count one short of the last event's pass: a whole,
// well-formed file whose inputs run past its end.
struct MoveTheEndBeforeTheLastEvent {
    mutable uint32_t lastPass = 0;
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag == replay::Tag::event || record.tag == replay::Tag::waitedEvent) lastPass = record.key;
    }
    void finish(replay::Trailer& trailer) const { trailer.passes = lastPass - 1; }
};

// The mouse aimed elsewhere: the game played back takes another course.
// Each of the recording's mouse moves lands 40 pixels further right.
struct MoveThePointer {
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag == replay::Tag::pointer) record.point[0] = static_cast<uint16_t>(record.point[0] + 40);
    }
    void finish(replay::Trailer&) const {}
};

// One checkpoint's value wrong, the game in line again at the next.
struct FlipTheFourthCheckpoint {
    uint32_t* flippedAt;
    mutable int seen = 0;
    void operator()(replay::Record& record, replay::Trailer&) const {
        if (record.tag != replay::Tag::checkpoint || ++seen != 4) return;
        record.value ^= 1;
        *flippedAt = record.key;
    }
    void finish(replay::Trailer&) const {}
};

// A bad recorded game and the words it is refused with.
struct BadFileCase {
    const char* name;
    Bytes (*make)();
    const char* says;  // after "holdtheline: FILE "
};
extern const std::vector<BadFileCase> badRecordedGames;

}  // namespace testing_support
