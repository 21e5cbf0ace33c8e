#include "board_program.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>

namespace testing_support {

namespace {

// The folder's SQLite board unless the arguments name a database.
std::vector<std::string> commandLine(const std::filesystem::path& folder, std::vector<std::string> arguments) {
    bool named = false;
    for (const std::string& argument : arguments) named = named || argument == "--database";
    arguments.insert(arguments.begin(), HTL_BOARD_BINARY);
    if (named) return arguments;
    arguments.push_back("--database");
    arguments.push_back((folder / "board.sqlite").string());
    return arguments;
}

// The program with its standard output into `output` (a pipe's end).
pid_t spawn(const std::vector<std::string>& arguments, int output) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (output >= 0) dup2(output, STDOUT_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

}  // namespace

BoardProgram::BoardProgram(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    std::vector<std::string> all = arguments;
    all.push_back("--listen");
    all.push_back("127.0.0.1:0");
    int out[2];
    if (pipe(out) != 0) return;
    child = spawn(commandLine(folder, all), out[1]);
    close(out[1]);
    std::string said;
    char c;
    while (said.find('\n') == std::string::npos && read(out[0], &c, 1) == 1) said += c;
    close(out[0]);
    const size_t colon = said.rfind(':');
    if (colon != std::string::npos) listening = std::atoi(said.c_str() + colon + 1);
}

BoardProgram::~BoardProgram() {
    if (child > 0) stopProgram(child, SIGTERM);
}

httplib::Client BoardProgram::client() const {
    httplib::Client client("127.0.0.1", listening);
    client.set_read_timeout(30);
    return client;
}

pid_t startBoardCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    return spawn(commandLine(folder, arguments), -1);
}

int stopProgram(pid_t child, int signal) {
    kill(child, signal);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

CommandRun runBoardCommand(const std::filesystem::path& folder, const std::vector<std::string>& arguments) {
    int out[2];
    if (pipe(out) != 0) return {-1, ""};
    const pid_t child = spawn(commandLine(folder, arguments), out[1]);
    close(out[1]);
    std::string said;
    char block[512];
    for (ssize_t got; (got = read(out[0], block, sizeof block)) > 0;) said.append(block, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, said};
}

httplib::Result sendGame(httplib::Client& client, const std::string& query, const std::vector<unsigned char>& game) {
    return client.Post(("/games?" + query).c_str(), reinterpret_cast<const char*>(game.data()), game.size(),
                       "application/octet-stream");
}

long long sentId(const httplib::Result& result) {
    if (!result || result->status != 202) return -1;
    return nlohmann::json::parse(result->body, nullptr, false).value("id", -1LL);
}

std::string stateOnceChecked(httplib::Client& client, long long id) {
    for (int tries = 0; tries < 600; ++tries) {
        if (auto response = client.Get("/games/" + std::to_string(id))) {
            const auto game = nlohmann::json::parse(response->body, nullptr, false);
            const std::string state = game.is_object() ? game.value("state", "") : "";
            if (state == "entered" || state == "refused") return state;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return "never checked";
}

}  // namespace testing_support
