#include "board/server.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "board/digest.h"
#include "board/names.h"
#include "board/store.h"
#include "board/tokens.h"

namespace board {

namespace {

using nlohmann::json;

constexpr size_t largestRecording = 256 * 1024;
constexpr int longestPage = 100;
constexpr int defaultPage = 20;

// Each of the server's threads keeps its own connection, closed as the
// thread ends.
struct ThreadStore {
    Store store;
    ~ThreadStore() { closeStore(store); }
};

Store& storeFor(const std::string& database) {
    thread_local ThreadStore kept;
    Store& store = kept.store;
    if (!storeOpen(store)) {
        std::string error;
        if (!openStore(store, database, error)) throw StoreUnavailable(error);
    }
    return store;
}

void answer(httplib::Response& response, int status, const json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void refuse(httplib::Response& response, int status, const std::string& why) {
    answer(response, status, json{{"error", why}});
}

std::string isoDate(int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&at, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

json gameJson(const GameRow& game) {
    const bool entered = game.state == "entered";
    return json{{"id", game.id},
                {"state", game.state},
                {"name", game.name},
                {"score", entered ? json(game.score) : json(nullptr)},
                {"rank", game.rank > 0 ? json(game.rank) : json(nullptr)},
                {"frames", game.frames > 0 ? json(game.frames) : json(nullptr)},
                {"live", game.live},
                {"reason", game.state == "refused" ? json(game.reason) : json(nullptr)}};
}

json entryJson(const GameRow& game) {
    return json{{"rank", game.rank},   {"id", game.id},     {"name", game.name}, {"score", game.score},
                {"frames", game.frames}, {"live", game.live}, {"date", isoDate(game.receivedAt)}};
}

// At most so many games a minute from one address, counted in memory only.
class SendingLimit {
public:
    bool allows(const std::string& address, size_t gamesPerMinute) {
        const auto now = std::chrono::steady_clock::now();
        std::lock_guard<std::mutex> lock(mutex);
        std::deque<std::chrono::steady_clock::time_point>& sent = recent[address];
        while (!sent.empty() && now - sent.front() >= std::chrono::minutes(1)) sent.pop_front();
        if (sent.size() >= gamesPerMinute) return false;
        sent.push_back(now);
        return true;
    }

private:
    std::mutex mutex;
    std::map<std::string, std::deque<std::chrono::steady_clock::time_point>> recent;
};

bool wholeNumber(const std::string& text, int64_t& value) {
    if (text.empty() || text.size() > 12) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

void sendGame(const ServerSettings& settings, SendingLimit& limit, const httplib::Request& request,
              httplib::Response& response) {
    const std::string name = request.get_param_value("name");
    if (const std::string problem = nameProblem(name); !problem.empty()) return refuse(response, 400, problem);
    if (request.body.empty()) return refuse(response, 400, "the body is not a recorded game: it is empty");
    if (!limit.allows(request.remote_addr, settings.gamesPerMinute))
        return refuse(
            response, 429,
            "at most " + std::to_string(settings.gamesPerMinute) + " games a minute may be sent from one address");
    Store& store = storeFor(settings.database);
    std::optional<int64_t> startIssuedAt;
    if (request.has_param("start")) startIssuedAt = spendStart(store, request.get_param_value("start"));
    const Bytes recording(request.body.begin(), request.body.end());
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const Taken taken = addGame(store, name, recording, sha256Hex(request.body), now, startIssuedAt);
    // Sent before, the game is wherever its check has got to.
    const std::optional<GameRow> game = taken.fresh ? std::nullopt : findGame(store, taken.id);
    answer(response, 202, json{{"id", taken.id}, {"state", game ? game->state : "queued"}});
}

void askAfterGame(const ServerSettings& settings, const httplib::Request& request, httplib::Response& response) {
    int64_t id = 0;
    if (!wholeNumber(request.matches[1], id)) return refuse(response, 404, "no such game");
    const std::optional<GameRow> game = findGame(storeFor(settings.database), id);
    if (!game) return refuse(response, 404, "no such game");
    answer(response, 200, gameJson(*game));
}

void sendRecording(const ServerSettings& settings, const httplib::Request& request, httplib::Response& response) {
    int64_t id = 0;
    if (!wholeNumber(request.matches[1], id)) return refuse(response, 404, "no such game");
    const std::optional<Bytes> recording = findRecording(storeFor(settings.database), id);
    if (!recording) return refuse(response, 404, "no such game");
    response.set_content(std::string(recording->begin(), recording->end()), "application/octet-stream");
}

void showBoard(const ServerSettings& settings, const httplib::Request& request, httplib::Response& response) {
    int64_t limit = defaultPage, offset = 0;
    if (request.has_param("limit") && (!wholeNumber(request.get_param_value("limit"), limit) || limit < 1 ||
                                       limit > longestPage))
        return refuse(response, 400, "limit is a whole number from 1 to 100");
    if (request.has_param("offset") && !wholeNumber(request.get_param_value("offset"), offset))
        return refuse(response, 400, "offset is a whole number from 0");
    json entries = json::array();
    for (const GameRow& game :
         boardPage(storeFor(settings.database), static_cast<int>(limit), static_cast<int>(offset)))
        entries.push_back(entryJson(game));
    answer(response, 200, json{{"entries", entries}});
}

void giveStart(const ServerSettings& settings, httplib::Response& response) {
    const std::string token = newToken();
    addStart(storeFor(settings.database), token, static_cast<int64_t>(std::time(nullptr)));
    answer(response, 201, json{{"token", token}});
}

// A page of another address may call only when it is the one allowed.
void allowOrigin(const ServerSettings& settings, const httplib::Request& request, httplib::Response& response) {
    if (settings.allowedOrigin.empty() || request.get_header_value("Origin") != settings.allowedOrigin) return;
    response.set_header("Access-Control-Allow-Origin", settings.allowedOrigin);
    response.set_header("Vary", "Origin");
}

}  // namespace

void serveBoard(httplib::Server& server, const ServerSettings& settings) {
    static SendingLimit limit;
    // A body over 256 KB is refused with 413 by its length, before it is read.
    server.set_payload_max_length(largestRecording);
    server.set_read_timeout(10);
    server.set_write_timeout(10);
    server.set_pre_routing_handler([settings](const httplib::Request& request, httplib::Response& response) {
        allowOrigin(settings, request, response);
        return httplib::Server::HandlerResponse::Unhandled;
    });
    server.set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr thrown) {
        try {
            std::rethrow_exception(thrown);
        } catch (const StoreUnavailable& problem) {
            std::fprintf(stderr, "holdtheline-board: the database: %s\n", problem.what());
            refuse(response, 503, "the board's database cannot be reached; try again later");
        } catch (...) {
            refuse(response, 500, "the board could not answer");
        }
    });
    server.Post("/games", [&settings](const httplib::Request& request, httplib::Response& response) {
        sendGame(settings, limit, request, response);
    });
    server.Get(R"(/games/(\d+))", [&settings](const httplib::Request& request, httplib::Response& response) {
        askAfterGame(settings, request, response);
    });
    server.Get(R"(/games/(\d+)/recording)", [&settings](const httplib::Request& request, httplib::Response& response) {
        sendRecording(settings, request, response);
    });
    server.Get("/board", [&settings](const httplib::Request& request, httplib::Response& response) {
        showBoard(settings, request, response);
    });
    server.Post("/starts", [&settings](const httplib::Request&, httplib::Response& response) {
        giveStart(settings, response);
    });
    server.Options(R"(/.*)", [&settings](const httplib::Request& request, httplib::Response& response) {
        if (settings.allowedOrigin.empty() || request.get_header_value("Origin") != settings.allowedOrigin) {
            response.status = 403;
            return;
        }
        response.set_header("Access-Control-Allow-Methods", "GET, POST");
        response.set_header("Access-Control-Allow-Headers", "Content-Type");
        response.status = 204;
    });
}

}  // namespace board
