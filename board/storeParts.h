// The store's two back-ends, SQLite (sqliteStore.cpp) and PostgreSQL
// (postgresStore.cpp), each with the whole of store.h's calls; store.cpp
// hands each call to the one the store was opened on.
#pragma once

#include "board/store.h"

#define HTL_BOARD_STORE_CALLS                                                                              \
    bool open(Store& store, const std::string& where, std::string& error);                                 \
    void close(Store& store);                                                                               \
    Taken addGame(Store& store, const std::string& name, const Bytes& recording, const std::string& digest, \
                  int64_t now, std::optional<int64_t> startIssuedAt);                                       \
    std::optional<GameRow> findGame(Store& store, int64_t id);                                              \
    std::optional<Bytes> findRecording(Store& store, int64_t id);                                           \
    std::vector<GameRow> boardPage(Store& store, int limit, int offset);                                    \
    std::optional<Claimed> claimGame(Store& store, int64_t now, int64_t leaseSeconds);                      \
    void enterGame(Store& store, int64_t id, int32_t score, uint32_t frames, bool live);                    \
    void refuseGame(Store& store, int64_t id, const std::string& reason, uint32_t frames);                  \
    bool hideGame(Store& store, int64_t id);                                                                \
    void addStart(Store& store, const std::string& token, int64_t now);                                     \
    std::optional<int64_t> spendStart(Store& store, const std::string& token);

namespace board::sqlite {
HTL_BOARD_STORE_CALLS
}  // namespace board::sqlite

namespace board::postgres {
HTL_BOARD_STORE_CALLS
}  // namespace board::postgres

#undef HTL_BOARD_STORE_CALLS
