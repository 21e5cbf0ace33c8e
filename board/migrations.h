// The board's schema, in numbered steps applied in order at start; a
// database remembers the last step it had. Never edit a step: add one.
#pragma once

#include <array>

namespace board {

constexpr std::array<const char*, 1> sqliteMigrations{{
    // 1: the games and the start tokens.
    "CREATE TABLE games ("
    "  id INTEGER PRIMARY KEY,"
    "  digest TEXT NOT NULL UNIQUE,"
    "  name TEXT NOT NULL,"
    "  recording BLOB NOT NULL,"
    "  received_at INTEGER NOT NULL,"
    "  start_issued_at INTEGER,"
    "  state TEXT NOT NULL DEFAULT 'queued',"
    "  claimed_at INTEGER,"
    "  score INTEGER NOT NULL DEFAULT 0,"
    "  frames INTEGER NOT NULL DEFAULT 0,"
    "  live INTEGER NOT NULL DEFAULT 0,"
    "  reason TEXT NOT NULL DEFAULT '',"
    "  hidden INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX games_queue ON games (state, id);"
    "CREATE INDEX games_board ON games (state, hidden, score DESC, id);"
    "CREATE TABLE starts (token TEXT PRIMARY KEY, issued_at INTEGER NOT NULL);",
}};

// The same steps in PostgreSQL's words.
constexpr std::array<const char*, 1> postgresMigrations{{
    // 1: the games and the start tokens.
    "CREATE TABLE games ("
    "  id BIGSERIAL PRIMARY KEY,"
    "  digest TEXT NOT NULL UNIQUE,"
    "  name TEXT NOT NULL,"
    "  recording BYTEA NOT NULL,"
    "  received_at BIGINT NOT NULL,"
    "  start_issued_at BIGINT,"
    "  state TEXT NOT NULL DEFAULT 'queued',"
    "  claimed_at BIGINT,"
    "  score INTEGER NOT NULL DEFAULT 0,"
    "  frames BIGINT NOT NULL DEFAULT 0,"
    "  live BOOLEAN NOT NULL DEFAULT FALSE,"
    "  reason TEXT NOT NULL DEFAULT '',"
    "  hidden BOOLEAN NOT NULL DEFAULT FALSE);"
    "CREATE INDEX games_queue ON games (state, id);"
    "CREATE INDEX games_board ON games (state, hidden, score DESC, id);"
    "CREATE TABLE starts (token TEXT PRIMARY KEY, issued_at BIGINT NOT NULL);",
}};

}  // namespace board
