// A real PostgreSQL server for the board's tests: Debian's, a cluster made
// with initdb in a scratch folder and run by an unprivileged user (as root,
// the postgres user), reached by its socket in that folder only.
#pragma once

#include <string>

namespace testing_support {

// True once the server runs; false when PostgreSQL is not installed or
// would not start (why is then on standard error).
bool startPostgres();
// Stops it (fast, as a crash would: in-flight work is lost) or starts it
// again on the same cluster.
bool stopPostgres();
bool restartPostgres();
// Stops it for good and removes the cluster.
void removePostgres();

// A fresh, empty database on the server; its postgresql:// address.
std::string freshPostgresDatabase();

}  // namespace testing_support
