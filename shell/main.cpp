#include "platform/system.h"
#include "replay/start.h"
#include "shell/check.h"
#include "shell/startup.h"

namespace {

int startProgram(int argc, char** argv) {
    RecordedGameRequest recorded{RecordedGameUse::none, nullptr};
    if (const int status = handleCommandLine(argc, argv, &recorded); status >= 0) return status;
    if (recorded.use == RecordedGameUse::check) return checkRecordedGameFile(recorded.path);
    if (const int status = startRecordedGame(recorded); status >= 0) return status;
    return runGame();
}

}  // namespace

int main(int argc, char** argv) { return programEnds(startProgram(argc, argv)); }
