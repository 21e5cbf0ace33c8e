#include "board/store.h"

#include "board/storeParts.h"

namespace board {

namespace {

bool isPostgres(const std::string& where) {
    return where.rfind("postgresql://", 0) == 0 || where.rfind("postgres://", 0) == 0;
}

}  // namespace

bool openStore(Store& store, const std::string& where, std::string& error) {
    return isPostgres(where) ? postgres::open(store, where, error) : sqlite::open(store, where, error);
}

void closeStore(Store& store) { store.pg ? postgres::close(store) : sqlite::close(store); }

bool storeOpen(const Store& store) { return store.db || store.pg; }

Taken addGame(Store& store, const std::string& name, const Bytes& recording, const std::string& digest, int64_t now,
              std::optional<int64_t> startIssuedAt) {
    return store.pg ? postgres::addGame(store, name, recording, digest, now, startIssuedAt)
                    : sqlite::addGame(store, name, recording, digest, now, startIssuedAt);
}

std::optional<GameRow> findGame(Store& store, int64_t id) {
    return store.pg ? postgres::findGame(store, id) : sqlite::findGame(store, id);
}

std::optional<Bytes> findRecording(Store& store, int64_t id) {
    return store.pg ? postgres::findRecording(store, id) : sqlite::findRecording(store, id);
}

std::vector<GameRow> boardPage(Store& store, int limit, int offset) {
    return store.pg ? postgres::boardPage(store, limit, offset) : sqlite::boardPage(store, limit, offset);
}

std::optional<Claimed> claimGame(Store& store, int64_t now, int64_t leaseSeconds) {
    return store.pg ? postgres::claimGame(store, now, leaseSeconds) : sqlite::claimGame(store, now, leaseSeconds);
}

void enterGame(Store& store, int64_t id, int32_t score, uint32_t frames, bool live) {
    store.pg ? postgres::enterGame(store, id, score, frames, live) : sqlite::enterGame(store, id, score, frames, live);
}

void refuseGame(Store& store, int64_t id, const std::string& reason, uint32_t frames) {
    store.pg ? postgres::refuseGame(store, id, reason, frames) : sqlite::refuseGame(store, id, reason, frames);
}

bool hideGame(Store& store, int64_t id) {
    return store.pg ? postgres::hideGame(store, id) : sqlite::hideGame(store, id);
}

void addStart(Store& store, const std::string& token, int64_t now) {
    store.pg ? postgres::addStart(store, token, now) : sqlite::addStart(store, token, now);
}

std::optional<int64_t> spendStart(Store& store, const std::string& token) {
    return store.pg ? postgres::spendStart(store, token) : sqlite::spendStart(store, token);
}

}  // namespace board
