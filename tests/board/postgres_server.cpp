#include "postgres_server.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pqxx/pqxx>

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Only this server's socket is in the folder, so any port number does.
constexpr const char* port = "5433";
fs::path folder;
std::string binaries;
int databases = 0;

std::string findBinaries() {
    std::error_code ignored;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", ignored))
        if (fs::exists(version.path() / "bin" / "initdb")) return (version.path() / "bin").string();
    return "";
}

// As the server's own user: root may not run it.
std::string asServerUser(const std::string& command) {
    if (geteuid() != 0) return command;
    return "runuser -u postgres -- " + command;
}

bool run(const std::string& command) {
    const int status = std::system(command.c_str());
    if (status == 0) return true;
    std::fprintf(stderr, "postgres for the tests: %s failed (%d)\n", command.c_str(), status);
    return false;
}

std::string address(const std::string& database) {
    return "postgresql://board@/" + database + "?host=" + folder.string() + "&port=" + port;
}

}  // namespace

bool startPostgres() {
    binaries = findBinaries();
    if (binaries.empty()) {
        std::fprintf(stderr, "postgres for the tests: no PostgreSQL server is installed\n");
        return false;
    }
    folder = fs::temp_directory_path() / ("holdtheline-board-pg-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    if (geteuid() == 0) {
        const passwd* user = getpwnam("postgres");
        if (!user || chown(folder.c_str(), user->pw_uid, user->pw_gid) != 0) return false;
    }
    return run(asServerUser(binaries + "/initdb -D '" + (folder / "data").string() +
                            "' -A trust -U board --no-sync >'" + (folder / "initdb.log").string() + "' 2>&1")) &&
           restartPostgres();
}

bool restartPostgres() {
    return run(asServerUser(binaries + "/pg_ctl -D '" + (folder / "data").string() + "' -w -t 60 -l '" +
                            (folder / "server.log").string() + "' -o \"-k '" + folder.string() +
                            "' -c listen_addresses='' -p " + port + " -c fsync=off\" start >/dev/null"));
}

bool stopPostgres() {
    return run(
        asServerUser(binaries + "/pg_ctl -D '" + (folder / "data").string() + "' -w -m immediate stop >/dev/null"));
}

void removePostgres() {
    if (folder.empty()) return;
    stopPostgres();
    fs::remove_all(folder);
}

std::string freshPostgresDatabase() {
    const std::string name = "board_test_" + std::to_string(++databases);
    pqxx::connection server(address("postgres"));
    pqxx::nontransaction create(server);
    create.exec("CREATE DATABASE " + name);
    return address(name);
}

}  // namespace testing_support
