#include "board/workers.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "board/checking.h"
#include "board/store.h"

namespace board {

namespace {

// How long an idle worker sleeps before it looks at the queue again.
constexpr auto idlePause = std::chrono::milliseconds(100);
// After the database went away, before it is tried again.
constexpr auto outagePause = std::chrono::seconds(1);

int64_t now() { return static_cast<int64_t>(std::time(nullptr)); }

// One game checked and its verdict stored; false when there was none.
bool checkOneGame(Store& store, int64_t leaseSeconds) {
    const std::optional<Claimed> game = claimGame(store, now(), leaseSeconds);
    if (!game) return false;
    const Verdict verdict = checkInChild(game->recording);
    if (verdict.entered)
        enterGame(store, game->id, verdict.score, verdict.frames,
                  playedLive(game->startIssuedAt, game->receivedAt, verdict.frames));
    else
        refuseGame(store, game->id, verdict.reason, verdict.frames);
    return true;
}

}  // namespace

void checkGames(const std::string& database, int64_t leaseSeconds, const std::atomic<bool>& stopping) {
    Store store;
    while (!stopping) {
        if (!storeOpen(store)) {
            std::string error;
            if (!openStore(store, database, error)) {
                std::fprintf(stderr, "holdtheline-board: a worker cannot open %s: %s\n", database.c_str(),
                             error.c_str());
                std::this_thread::sleep_for(outagePause);
                continue;
            }
        }
        try {
            if (!checkOneGame(store, leaseSeconds)) std::this_thread::sleep_for(idlePause);
        } catch (const StoreUnavailable& problem) {
            // The game stays being checked until its lease runs out, then
            // another worker takes it: none is lost, none entered twice.
            std::fprintf(stderr, "holdtheline-board: a worker lost the database: %s\n", problem.what());
            closeStore(store);
            std::this_thread::sleep_for(outagePause);
        }
    }
    closeStore(store);
}

void startWorkers(Workers& workers, int count, const std::string& database, int64_t leaseSeconds) {
    for (int i = 0; i < count; ++i)
        workers.threads.emplace_back(
            [&workers, database, leaseSeconds] { checkGames(database, leaseSeconds, workers.stopping); });
}

void stopWorkers(Workers& workers) {
    workers.stopping = true;
    for (std::thread& thread : workers.threads) thread.join();
    workers.threads.clear();
}

}  // namespace board
