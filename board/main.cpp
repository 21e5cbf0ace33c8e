// holdtheline-board: the board of best scores, each score proven by
// playing its recorded game back (docs/board.md).
#include <httplib.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <thread>

#include "board/checking.h"
#include "board/options.h"
#include "board/page.h"
#include "board/server.h"
#include "board/store.h"
#include "board/workers.h"

namespace {

using namespace board;

void makeFolders(const std::string& file) {
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1))
        ::mkdir(file.substr(0, slash).c_str(), 0700);
}

// SIGINT and SIGTERM are taken by one thread, which ends the program in order.
sigset_t endingSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

void waitForTheEnd(const sigset_t& signals) {
    int taken = 0;
    sigwait(&signals, &taken);
}

bool openOnce(const std::string& database) {
    Store store;
    std::string error;
    if (!openStore(store, database, error)) {
        std::fprintf(stderr, "holdtheline-board: cannot open the board %s: %s\n", database.c_str(), error.c_str());
        return false;
    }
    closeStore(store);
    return true;
}

int hide(const std::string& database, long long id) {
    Store store;
    std::string error;
    if (!openStore(store, database, error)) {
        std::fprintf(stderr, "holdtheline-board: cannot open the board %s: %s\n", database.c_str(), error.c_str());
        return 1;
    }
    const bool found = hideGame(store, id);
    closeStore(store);
    if (!found) {
        std::fprintf(stderr, "holdtheline-board: there is no entry %lld\n", id);
        return 1;
    }
    std::printf("holdtheline-board: entry %lld is off the board\n", id);
    return 0;
}

int checkOnly(const std::string& database, int workers, int64_t leaseSeconds, const sigset_t& signals) {
    if (!openOnce(database)) return 1;
    Workers checking;
    startWorkers(checking, workers > 0 ? workers : 1, database, leaseSeconds);
    std::printf("holdtheline-board: checking the games sent to %s\n", database.c_str());
    std::fflush(stdout);
    waitForTheEnd(signals);
    stopWorkers(checking);
    return 0;
}

int serve(const Options& options, const std::string& database, const sigset_t& signals) {
    if (!openOnce(database)) return 1;
    const ServerSettings settings{database, options.allowedOrigin, static_cast<size_t>(options.gamesPerMinute)};
    httplib::Server server;
    serveBoard(server, settings);
    if (std::string error; !options.page.empty() && !servePage(server, options.page, error)) {
        std::fprintf(stderr, "holdtheline-board: cannot serve the page: %s\n", error.c_str());
        return 1;
    }
    const int port = options.port == 0 ? server.bind_to_any_port(options.host)
                                       : (server.bind_to_port(options.host, options.port) ? options.port : -1);
    if (port < 0) {
        std::fprintf(stderr, "holdtheline-board: cannot listen on %s:%d\n", options.host.c_str(), options.port);
        return 1;
    }
    Workers checking;
    startWorkers(checking, options.workers, database, options.leaseSeconds);
    std::printf("holdtheline-board: listening on http://%s:%d/\n", options.host.c_str(), port);
    std::fflush(stdout);
    std::thread ending([&] {
        waitForTheEnd(signals);
        server.stop();
    });
    server.listen_after_bind();
    // Stopped from outside the signal thread (a failed listen): end that one too.
    if (ending.joinable()) {
        ::kill(::getpid(), SIGTERM);
        ending.join();
    }
    stopWorkers(checking);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A checker that dies early closes its pipe: that is an answer, not a signal.
    signal(SIGPIPE, SIG_IGN);
    Options options;
    if (!readOptions(argc, argv, options)) return 2;
    if (options.command == Command::help) return std::fputs(boardUsage, stdout), 0;
    if (options.command == Command::checkOne) return checkOne();
    const std::string database = options.database.empty() ? defaultDatabase() : options.database;
    makeFolders(database);
    if (options.command == Command::hide) return hide(database, options.hidden);
    const sigset_t signals = endingSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    if (options.command == Command::checkOnly)
        return checkOnly(database, options.workers, options.leaseSeconds, signals);
    return serve(options, database, signals);
}
