// The board's store in PostgreSQL: one board that several machines' fronts
// and checking workers share. Workers take games with FOR UPDATE SKIP
// LOCKED, so that no two take the same one.
#include <pqxx/pqxx>

#include "board/migrations.h"
#include "board/storeParts.h"

namespace board {

struct PostgresConnection {
    pqxx::connection connection;
    explicit PostgresConnection(const std::string& where) : connection(where) {}
};

}  // namespace board

namespace board::postgres {

namespace {

// Any migration's transaction holds this lock, so fronts starting together
// apply each step once.
constexpr int64_t migrationLock = 0x48544c42;  // "HTLB"

// Runs `work` in a transaction and commits it. A connection that fails is
// closed, so the next call opens a new one: the server recovers on its own
// once the database is back.
template <typename Work>
auto transact(Store& store, Work work) {
    try {
        pqxx::work transaction(store.pg->connection);
        auto result = work(transaction);
        transaction.commit();
        return result;
    } catch (const pqxx::failure& problem) {
        close(store);
        throw StoreUnavailable(problem.what());
    }
}

constexpr const char* gameColumns = "id, state, name, score, frames, live, reason, received_at";

GameRow readGame(const pqxx::row& row) {
    GameRow game;
    game.id = row[0].as<int64_t>();
    game.state = row[1].as<std::string>();
    game.name = row[2].as<std::string>();
    game.score = row[3].as<int32_t>();
    game.frames = row[4].as<uint32_t>();
    game.live = row[5].as<bool>();
    game.reason = row[6].as<std::string>();
    game.receivedAt = row[7].as<int64_t>();
    return game;
}

Bytes bytesOf(const pqxx::field& field) {
    const pqxx::binarystring bytes(field);
    return Bytes(bytes.data(), bytes.data() + bytes.size());
}

pqxx::binarystring binary(const Bytes& bytes) { return pqxx::binarystring(bytes.data(), bytes.size()); }

// What the first step needs before there is a table of steps.
void migrate(pqxx::work& transaction) {
    transaction.exec_params("SELECT pg_advisory_xact_lock($1)", migrationLock);
    transaction.exec("CREATE TABLE IF NOT EXISTS board_migrations (version INTEGER PRIMARY KEY)");
    const int done = transaction.exec("SELECT COALESCE(MAX(version), 0) FROM board_migrations")[0][0].as<int>();
    for (size_t step = static_cast<size_t>(done); step < postgresMigrations.size(); ++step) {
        transaction.exec(postgresMigrations[step]);
        transaction.exec_params("INSERT INTO board_migrations (version) VALUES ($1)", static_cast<int>(step + 1));
    }
}

}  // namespace

bool open(Store& store, const std::string& where, std::string& error) {
    try {
        store.pg = new PostgresConnection(where);
        transact(store, [](pqxx::work& t) {
            migrate(t);
            return 0;
        });
        return true;
    } catch (const std::exception& problem) {
        error = problem.what();
        close(store);
        return false;
    }
}

void close(Store& store) {
    delete store.pg;
    store.pg = nullptr;
}

Taken addGame(Store& store, const std::string& name, const Bytes& recording, const std::string& digest, int64_t now,
              std::optional<int64_t> startIssuedAt) {
    return transact(store, [&](pqxx::work& t) {
        const pqxx::result inserted = t.exec_params(
            "INSERT INTO games (digest, name, recording, received_at, start_issued_at) "
            "VALUES ($1, $2, $3, $4, NULLIF($5::BIGINT, -1)) ON CONFLICT (digest) DO NOTHING RETURNING id",
            digest, name, binary(recording), now, startIssuedAt.value_or(-1));
        if (!inserted.empty()) return Taken{inserted[0][0].as<int64_t>(), true};
        const pqxx::result existing = t.exec_params("SELECT id FROM games WHERE digest = $1", digest);
        if (existing.empty()) throw StoreUnavailable("a game sent twice at once was lost");
        return Taken{existing[0][0].as<int64_t>(), false};
    });
}

std::optional<GameRow> findGame(Store& store, int64_t id) {
    return transact(store, [&](pqxx::work& t) -> std::optional<GameRow> {
        const pqxx::result found =
            t.exec_params(std::string("SELECT ") + gameColumns + ", hidden FROM games WHERE id = $1", id);
        if (found.empty()) return std::nullopt;
        GameRow game = readGame(found[0]);
        if (game.state == "entered" && !found[0][8].as<bool>())
            game.rank = t.exec_params("SELECT COUNT(*) + 1 FROM games WHERE state = 'entered' AND NOT hidden "
                                      "AND (score > $1 OR (score = $1 AND id < $2))",
                                      game.score, game.id)[0][0]
                            .as<int64_t>();
        return game;
    });
}

std::optional<Bytes> findRecording(Store& store, int64_t id) {
    return transact(store, [&](pqxx::work& t) -> std::optional<Bytes> {
        const pqxx::result found = t.exec_params("SELECT recording FROM games WHERE id = $1", id);
        if (found.empty()) return std::nullopt;
        return bytesOf(found[0][0]);
    });
}

std::vector<GameRow> boardPage(Store& store, int limit, int offset) {
    return transact(store, [&](pqxx::work& t) {
        std::vector<GameRow> rows;
        for (const pqxx::row& row :
             t.exec_params(std::string("SELECT ") + gameColumns +
                               " FROM games WHERE state = 'entered' AND NOT hidden ORDER BY score DESC, id "
                               "LIMIT $1 OFFSET $2",
                           limit, offset)) {
            rows.push_back(readGame(row));
            rows.back().rank = offset + static_cast<int64_t>(rows.size());
        }
        return rows;
    });
}

std::optional<Claimed> claimGame(Store& store, int64_t now, int64_t leaseSeconds) {
    return transact(store, [&](pqxx::work& t) -> std::optional<Claimed> {
        const pqxx::result claimed = t.exec_params(
            "UPDATE games SET state = 'checking', claimed_at = $1 WHERE id = ("
            "  SELECT id FROM games WHERE state = 'queued' OR (state = 'checking' AND claimed_at <= $2)"
            "  ORDER BY id LIMIT 1 FOR UPDATE SKIP LOCKED) "
            "RETURNING id, recording, received_at, start_issued_at",
            now, now - leaseSeconds);
        if (claimed.empty()) return std::nullopt;
        const pqxx::row row = claimed[0];
        Claimed game{row[0].as<int64_t>(), bytesOf(row[1]), row[2].as<int64_t>(), std::nullopt};
        if (!row[3].is_null()) game.startIssuedAt = row[3].as<int64_t>();
        return game;
    });
}

void enterGame(Store& store, int64_t id, int32_t score, uint32_t frames, bool live) {
    transact(store, [&](pqxx::work& t) {
        t.exec_params("UPDATE games SET state = 'entered', score = $2, frames = $3, live = $4 "
                      "WHERE id = $1 AND state = 'checking'",
                      id, score, static_cast<int64_t>(frames), live);
        return 0;
    });
}

void refuseGame(Store& store, int64_t id, const std::string& reason, uint32_t frames) {
    transact(store, [&](pqxx::work& t) {
        t.exec_params(
            "UPDATE games SET state = 'refused', reason = $2, frames = $3 WHERE id = $1 AND state = 'checking'", id,
            reason, static_cast<int64_t>(frames));
        return 0;
    });
}

bool hideGame(Store& store, int64_t id) {
    return transact(store, [&](pqxx::work& t) {
        return !t.exec_params("UPDATE games SET hidden = TRUE WHERE id = $1 RETURNING id", id).empty();
    });
}

void addStart(Store& store, const std::string& token, int64_t now) {
    transact(store, [&](pqxx::work& t) {
        t.exec_params("INSERT INTO starts (token, issued_at) VALUES ($1, $2)", token, now);
        return 0;
    });
}

std::optional<int64_t> spendStart(Store& store, const std::string& token) {
    return transact(store, [&](pqxx::work& t) -> std::optional<int64_t> {
        const pqxx::result spent = t.exec_params("DELETE FROM starts WHERE token = $1 RETURNING issued_at", token);
        if (spent.empty()) return std::nullopt;
        return spent[0][0].as<int64_t>();
    });
}

}  // namespace board::postgres
