#include "board/checking.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "replay/file.h"
#include "shell/check.h"

namespace board {

namespace {

// What one check may take: far more than any game needs (an hour of play
// checks in under a second).
constexpr rlim_t checkCpuSeconds = 20;
constexpr rlim_t checkMemoryBytes = 512u << 20;
constexpr int checkWallMilliseconds = 30000;
constexpr uint32_t frameMilliseconds = 30;
constexpr size_t largestVerdict = 64 * 1024;

// The words of the game's playback, said of "the recording".
constexpr const char* recordingName = "the recording";

std::string reasonOf(const CheckVerdict& verdict) {
    const std::string named = std::string(recordingName) + ": ";
    if (verdict.status == 3) {
        const std::string& said = verdict.message;
        return "it does not end as recorded: " + (said.rfind(named, 0) == 0 ? said.substr(named.size()) : said);
    }
    return verdict.message;
}

bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        const ssize_t wrote = ::write(fd, data, size);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        data += wrote;
        size -= static_cast<size_t>(wrote);
    }
    return true;
}

// The checker's environment: this one's, but that a touch panel's
// calibration file on the board's machine is never read, so that a game's
// touches are taken as the page recorded them, with the panel's built-in
// calibration, wherever it is checked.
std::vector<char*> checkerEnvironment() {
    static const std::vector<std::string> kept = [] {
        std::vector<std::string> variables;
        for (char** variable = environ; *variable; ++variable)
            if (std::string(*variable).rfind("HTL_POINTERCAL=", 0) != 0) variables.emplace_back(*variable);
        variables.emplace_back("HTL_POINTERCAL=/nonexistent/holdtheline-board/pointercal");
        return variables;
    }();
    std::vector<char*> pointers;
    // execve takes them as char*, and changes none.
    for (const std::string& variable : kept) pointers.push_back(const_cast<char*>(variable.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

// The child: limits, its pipes as standard input and output, then this
// program again as `check-one`. Only what may be called after fork.
[[noreturn]] void becomeChecker(int input, int output, char* const* environment) {
    // The board's own signal mask is not the checker's.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    const rlimit cpu{checkCpuSeconds, checkCpuSeconds};
    setrlimit(RLIMIT_CPU, &cpu);
#ifndef HTL_SANITIZED
    // AddressSanitizer maps terabytes of shadow: a sanitized build's checker
    // goes without the memory limit.
    const rlimit memory{checkMemoryBytes, checkMemoryBytes};
    setrlimit(RLIMIT_AS, &memory);
#endif
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    char self[] = "/proc/self/exe", mode[] = "check-one";
    char* const arguments[] = {self, mode, nullptr};
    execve(self, arguments, environment);
    _exit(127);
}

// Reads the child's answer until it closes its end or the time is up.
bool readAnswer(int fd, std::string& answer) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(checkWallMilliseconds);
    char block[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd waiting{fd, POLLIN, 0};
        const int ready = ::poll(&waiting, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        answer.append(block, static_cast<size_t>(got));
        if (answer.size() > largestVerdict) return false;
    }
}

Verdict verdictFrom(const std::string& answer) {
    const nlohmann::json said = nlohmann::json::parse(answer, nullptr, false);
    if (!said.is_object() || !said.contains("status")) return {false, 0, 0, "it could not be checked"};
    const int status = said.value("status", 2);
    const uint32_t frames = said.value("frames", 0u);
    if (status == 0) return {true, said.value("bestTotal", 0), frames, ""};
    return {false, 0, frames, said.value("reason", std::string("it could not be checked"))};
}

}  // namespace

Verdict checkInChild(const Bytes& recording) {
    const replay::Contents contents = replay::checkRecording(recording.data(), recording.size());
    if (contents.problem == replay::Problem::none && contents.trailer.frames > longestGameFrames)
        return {false, 0, contents.trailer.frames, "it is too long: the board takes games of up to an hour"};
    std::vector<char*> environment = checkerEnvironment();
    int toChild[2], fromChild[2];
    if (::pipe2(toChild, O_CLOEXEC) != 0) return {false, 0, 0, "it could not be checked"};
    if (::pipe2(fromChild, O_CLOEXEC) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return {false, 0, 0, "it could not be checked"};
    }
    const pid_t child = ::fork();
    if (child == 0) becomeChecker(toChild[0], fromChild[1], environment.data());
    ::close(toChild[0]);
    ::close(fromChild[1]);
    std::string answer;
    // A recording is at most 256 KB: more than a pipe holds, so the child
    // reads while this writes; a child that died early closes its end.
    const bool sent = child > 0 && writeAll(toChild[1], recording.data(), recording.size());
    ::close(toChild[1]);
    const bool answered = sent && readAnswer(fromChild[0], answer);
    ::close(fromChild[0]);
    if (child > 0) {
        if (!answered) ::kill(child, SIGKILL);
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (answered && WIFEXITED(status) && WEXITSTATUS(status) == 0) return verdictFrom(answer);
    }
    return {false, 0, 0, "it could not be checked within the board's limits"};
}

int checkOne() {
    Bytes recording;
    unsigned char block[4096];
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        recording.insert(recording.end(), block, block + got);
    }
    const CheckVerdict verdict = checkRecordedGame(recording.data(), recording.size(), recordingName);
    nlohmann::json said{{"status", verdict.status},
                        {"frames", verdict.frames},
                        {"bestTotal", verdict.bestTotal},
                        {"reason", verdict.status == 0 ? std::string() : reasonOf(verdict)}};
    const std::string text = said.dump() + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

bool playedLive(std::optional<int64_t> startIssuedAt, int64_t receivedAt, uint32_t frames) {
    if (!startIssuedAt) return false;
    const int64_t length = static_cast<int64_t>(frames) * frameMilliseconds / 1000;
    return receivedAt >= *startIssuedAt && receivedAt - *startIssuedAt <= length + liveGraceSeconds;
}

}  // namespace board
