#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A small HTTP server on 127.0.0.1, at a port of its own, that answers as a test tells it. It reads a
/// request up to its blank line and answers once, then closes the connection.
class LoopbackHttpServer {
public:
    /// What to answer to one request.
    struct Answer {
        int status = 200;
        std::string body;
        std::string location;     ///< When set, sent as the Location header.
        bool isSilent = false;    ///< Keep the connection open and never answer.
        bool isCutShort = false;  ///< Promise more body than is sent, then close.

        static Answer Json(std::string body) { return {.body = std::move(body)}; }
        static Answer Status(int status) { return {.status = status}; }
        static Answer Redirect(std::string location) {
            return {.status = 302, .location = std::move(location)};
        }
        static Answer Silent() { return {.isSilent = true}; }
        static Answer CutShort(std::string body) { return {.body = std::move(body), .isCutShort = true}; }
    };

    /// Answers every request with what `answer` makes of its path.
    explicit LoopbackHttpServer(std::function<Answer(const std::string& path)> answer);
    /// Answers the requests in turn from the list, and with the last one once the list runs out.
    explicit LoopbackHttpServer(std::vector<Answer> answers);
    ~LoopbackHttpServer();

    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:PORT" followed by `path`.
    std::string Url(const std::string& path = "/json.gp") const;
    int RequestCount() const { return requestCount; }
    /// The paths asked for, in order.
    std::vector<std::string> Paths() const;

private:
    void Serve();
    void Respond(int connection);

    std::function<Answer(const std::string&)> answer;
    int listening = -1;
    int port = 0;
    std::atomic<bool> isStopping = false;
    std::atomic<int> requestCount = 0;
    mutable std::mutex mutex;
    std::vector<std::string> paths;      ///< Guarded by `mutex`.
    std::vector<int> silentConnections;  ///< Closed at the end.
    std::thread thread;
};
