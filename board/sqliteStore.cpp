// The board's store in SQLite: the embedded default, one machine's board.
#include <sqlite3.h>

#include "board/migrations.h"
#include "board/storeParts.h"

namespace board::sqlite {

namespace {

// One prepared statement, finalised when it goes out of scope.
class Statement {
public:
    Statement(Store& store, const char* sql) : db(store.db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) fail();
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& bind(int at, int64_t value) {
        if (sqlite3_bind_int64(statement, at, value) != SQLITE_OK) fail();
        return *this;
    }
    Statement& bind(int at, const std::string& text) {
        if (sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
            fail();
        return *this;
    }
    Statement& bind(int at, const Bytes& bytes) {
        if (sqlite3_bind_blob(statement, at, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK)
            fail();
        return *this;
    }
    Statement& bind(int at, std::optional<int64_t> value) {
        if (!value) {
            if (sqlite3_bind_null(statement, at) != SQLITE_OK) fail();
            return *this;
        }
        return bind(at, *value);
    }
    // True while there is a row to read.
    bool step() {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        fail();
        return false;
    }
    int64_t integer(int column) const { return sqlite3_column_int64(statement, column); }
    bool isNull(int column) const { return sqlite3_column_type(statement, column) == SQLITE_NULL; }
    std::string text(int column) const {
        const auto* at = sqlite3_column_text(statement, column);
        return at ? std::string(reinterpret_cast<const char*>(at),
                                static_cast<size_t>(sqlite3_column_bytes(statement, column)))
                  : std::string();
    }
    Bytes blob(int column) const {
        const auto* at = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
        return at ? Bytes(at, at + sqlite3_column_bytes(statement, column)) : Bytes();
    }

private:
    [[noreturn]] void fail() const { throw StoreUnavailable(sqlite3_errmsg(db)); }
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

void run(Store& store, const char* sql) {
    char* said = nullptr;
    if (sqlite3_exec(store.db, sql, nullptr, nullptr, &said) == SQLITE_OK) return;
    const std::string why = said ? said : sqlite3_errmsg(store.db);
    sqlite3_free(said);
    throw StoreUnavailable(why);
}

void migrate(Store& store) {
    run(store, "BEGIN IMMEDIATE");
    try {
        Statement version(store, "PRAGMA user_version");
        version.step();
        for (size_t step = static_cast<size_t>(version.integer(0)); step < sqliteMigrations.size(); ++step) {
            run(store, sqliteMigrations[step]);
            run(store, ("PRAGMA user_version = " + std::to_string(step + 1)).c_str());
        }
        run(store, "COMMIT");
    } catch (...) {
        sqlite3_exec(store.db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// A row of `games` read as the board tells of it; its rank is added after.
constexpr const char* gameColumns = "id, state, name, score, frames, live, reason, received_at";

GameRow readGame(const Statement& row) {
    GameRow game;
    game.id = row.integer(0);
    game.state = row.text(1);
    game.name = row.text(2);
    game.score = static_cast<int32_t>(row.integer(3));
    game.frames = static_cast<uint32_t>(row.integer(4));
    game.live = row.integer(5) != 0;
    game.reason = row.text(6);
    game.receivedAt = row.integer(7);
    return game;
}

// 1 and the entries before it: a higher score, or the same sent earlier.
int64_t rankOf(Store& store, const GameRow& game) {
    Statement count(store,
                    "SELECT COUNT(*) FROM games WHERE state = 'entered' AND hidden = 0 "
                    "AND (score > ?1 OR (score = ?1 AND id < ?2))");
    count.bind(1, static_cast<int64_t>(game.score)).bind(2, game.id).step();
    return count.integer(0) + 1;
}

}  // namespace

bool open(Store& store, const std::string& path, std::string& error) {
    if (sqlite3_open_v2(path.c_str(), &store.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        error = store.db ? sqlite3_errmsg(store.db) : "out of memory";
        close(store);
        return false;
    }
    // Many threads and processes share the file: readers never wait for the
    // writer, and a writer waits a while for another.
    sqlite3_busy_timeout(store.db, 5000);
    try {
        run(store, "PRAGMA journal_mode = WAL");
        run(store, "PRAGMA synchronous = NORMAL");
        migrate(store);
    } catch (const StoreUnavailable& problem) {
        error = problem.what();
        close(store);
        return false;
    }
    return true;
}

void close(Store& store) {
    sqlite3_close_v2(store.db);
    store.db = nullptr;
}

Taken addGame(Store& store, const std::string& name, const Bytes& recording, const std::string& digest,
              int64_t now, std::optional<int64_t> startIssuedAt) {
    Statement insert(store,
                     "INSERT INTO games (digest, name, recording, received_at, start_issued_at) "
                     "VALUES (?1, ?2, ?3, ?4, ?5) ON CONFLICT (digest) DO NOTHING RETURNING id");
    insert.bind(1, digest).bind(2, name).bind(3, recording).bind(4, now).bind(5, startIssuedAt);
    if (insert.step()) return {insert.integer(0), true};
    Statement existing(store, "SELECT id FROM games WHERE digest = ?1");
    existing.bind(1, digest);
    if (!existing.step()) throw StoreUnavailable("a game sent twice at once was lost");
    return {existing.integer(0), false};
}

std::optional<GameRow> findGame(Store& store, int64_t id) {
    Statement find(store, (std::string("SELECT ") + gameColumns + ", hidden FROM games WHERE id = ?1").c_str());
    find.bind(1, id);
    if (!find.step()) return std::nullopt;
    GameRow game = readGame(find);
    const bool hidden = find.integer(8) != 0;
    if (game.state == "entered" && !hidden) game.rank = rankOf(store, game);
    return game;
}

std::optional<Bytes> findRecording(Store& store, int64_t id) {
    Statement find(store, "SELECT recording FROM games WHERE id = ?1");
    find.bind(1, id);
    if (!find.step()) return std::nullopt;
    return find.blob(0);
}

std::vector<GameRow> boardPage(Store& store, int limit, int offset) {
    Statement page(store, (std::string("SELECT ") + gameColumns +
                           " FROM games WHERE state = 'entered' AND hidden = 0 "
                           "ORDER BY score DESC, id LIMIT ?1 OFFSET ?2")
                              .c_str());
    page.bind(1, static_cast<int64_t>(limit)).bind(2, static_cast<int64_t>(offset));
    std::vector<GameRow> rows;
    while (page.step()) {
        rows.push_back(readGame(page));
        rows.back().rank = offset + static_cast<int64_t>(rows.size());
    }
    return rows;
}

std::optional<Claimed> claimGame(Store& store, int64_t now, int64_t leaseSeconds) {
    Statement claim(store,
                    "UPDATE games SET state = 'checking', claimed_at = ?1 WHERE id = ("
                    "  SELECT id FROM games WHERE state = 'queued' OR (state = 'checking' AND claimed_at <= ?2)"
                    "  ORDER BY id LIMIT 1) "
                    "RETURNING id, recording, received_at, start_issued_at");
    claim.bind(1, now).bind(2, now - leaseSeconds);
    if (!claim.step()) return std::nullopt;
    Claimed game{claim.integer(0), claim.blob(1), claim.integer(2), std::nullopt};
    if (!claim.isNull(3)) game.startIssuedAt = claim.integer(3);
    while (claim.step()) {
    }
    return game;
}

void enterGame(Store& store, int64_t id, int32_t score, uint32_t frames, bool live) {
    Statement enter(store,
                    "UPDATE games SET state = 'entered', score = ?2, frames = ?3, live = ?4 "
                    "WHERE id = ?1 AND state = 'checking'");
    enter.bind(1, id).bind(2, static_cast<int64_t>(score)).bind(3, static_cast<int64_t>(frames));
    enter.bind(4, static_cast<int64_t>(live ? 1 : 0)).step();
}

void refuseGame(Store& store, int64_t id, const std::string& reason, uint32_t frames) {
    Statement refuse(
        store, "UPDATE games SET state = 'refused', reason = ?2, frames = ?3 WHERE id = ?1 AND state = 'checking'");
    refuse.bind(1, id).bind(2, reason).bind(3, static_cast<int64_t>(frames)).step();
}

bool hideGame(Store& store, int64_t id) {
    Statement hide(store, "UPDATE games SET hidden = 1 WHERE id = ?1 RETURNING id");
    hide.bind(1, id);
    const bool found = hide.step();
    while (hide.step()) {
    }
    return found;
}

void addStart(Store& store, const std::string& token, int64_t now) {
    Statement add(store, "INSERT INTO starts (token, issued_at) VALUES (?1, ?2)");
    add.bind(1, token).bind(2, now).step();
}

std::optional<int64_t> spendStart(Store& store, const std::string& token) {
    Statement spend(store, "DELETE FROM starts WHERE token = ?1 RETURNING issued_at");
    spend.bind(1, token);
    if (!spend.step()) return std::nullopt;
    const int64_t issued = spend.integer(0);
    while (spend.step()) {
    }
    return issued;
}

}  // namespace board::sqlite
