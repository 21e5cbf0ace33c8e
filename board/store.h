// The board's store: the games sent, their checks and the start tokens, in
// SQLite (a file, the embedded default) or PostgreSQL (a server that many
// machines share). Every query is parameterised; no sender's address is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

namespace board {

using Bytes = std::vector<unsigned char>;

// The database could not be reached or written: the request gets 503.
struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct PostgresConnection;

// One connection to the store, of one thread: SQLite's or PostgreSQL's.
struct Store {
    sqlite3* db = nullptr;
    PostgresConnection* pg = nullptr;
};

// Opens (or makes) the store at `where`, a file's path or a postgresql://
// address, and applies the migrations it has not had yet. False, with the
// reason, when it cannot.
bool openStore(Store& store, const std::string& where, std::string& error);
void closeStore(Store& store);
bool storeOpen(const Store& store);

// A game as the board tells of it.
struct GameRow {
    int64_t id = 0;
    std::string state;  // queued, checking, entered or refused
    std::string name;
    int32_t score = 0;
    uint32_t frames = 0;
    bool live = false;
    std::string reason;
    int64_t receivedAt = 0;  // seconds since 1970
    int64_t rank = 0;        // 0 when not on the board
};

// A recording taken: its entry, and whether it was new (the same bytes sent
// again are the same entry).
struct Taken {
    int64_t id;
    bool fresh;
};
Taken addGame(Store& store, const std::string& name, const Bytes& recording, const std::string& digest,
              int64_t now, std::optional<int64_t> startIssuedAt);

std::optional<GameRow> findGame(Store& store, int64_t id);
std::optional<Bytes> findRecording(Store& store, int64_t id);
// The entries by score, ties to the earlier, hidden ones left out.
std::vector<GameRow> boardPage(Store& store, int limit, int offset);

// A game for a worker: the oldest queued, or one whose check was left
// unfinished (its worker gone) `leaseSeconds` ago.
struct Claimed {
    int64_t id;
    Bytes recording;
    int64_t receivedAt;
    std::optional<int64_t> startIssuedAt;
};
std::optional<Claimed> claimGame(Store& store, int64_t now, int64_t leaseSeconds);
// A check's end; only a game still being checked takes it, so none is
// entered twice.
void enterGame(Store& store, int64_t id, int32_t score, uint32_t frames, bool live);
void refuseGame(Store& store, int64_t id, const std::string& reason, uint32_t frames);
bool hideGame(Store& store, int64_t id);

// Start tokens: issued when a game starts, spent by the game sent with it.
void addStart(Store& store, const std::string& token, int64_t now);
std::optional<int64_t> spendStart(Store& store, const std::string& token);

}  // namespace board
