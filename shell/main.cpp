#include "platform/platform.h"
#include "shell/startup.h"

int main(int argc, char** argv) {
    if (const int status = handleCommandLine(argc, argv); status >= 0) return status;
    return runGame();
}
