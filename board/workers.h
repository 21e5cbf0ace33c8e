// The board's checking workers: each takes the oldest queued game, checks
// it in a child process and enters or refuses it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace board {

struct Workers {
    std::atomic<bool> stopping{false};
    std::vector<std::thread> threads;
};

// Starts `count` workers on the database at `database`, each with its own
// connection; `leaseSeconds` as above.
void startWorkers(Workers& workers, int count, const std::string& database, int64_t leaseSeconds);
void stopWorkers(Workers& workers);

// One worker's loop, until `stopping`: the whole of `check-only` with one worker.
void checkGames(const std::string& database, int64_t leaseSeconds, const std::atomic<bool>& stopping);

}  // namespace board
