/*
 * Serves canned HTTP answers from a thread of its own, one connection at a time. The constructor
 * opens the socket and then starts Serve, which accepts connections and passes each to Respond.
 * The test's thread reads the paths under a mutex and the count as an atomic, while the silent
 * connections belong to the server thread until the destructor has joined it.
 */
#include "support/LoopbackHttpServer.h"

#include <stdexcept>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Bounds how long Serve sleeps before it looks at isStopping again, and so how long the destructor
// waits.
constexpr int pollMilliseconds = 50;

std::string ReadRequestHead(int connection) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < size_t{64} * 1024) {
        const ssize_t read = recv(connection, buffer, sizeof buffer, 0);
        if (read <= 0) {
            break;
        }
        head.append(buffer, static_cast<size_t>(read));
    }
    return head;
}

// For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives the two characters from 4, "/a".
// Without two spaces the path is empty.
std::string PathOf(const std::string& head) {
    const size_t start = head.find(' ');
    const size_t end = start == std::string::npos ? start : head.find(' ', start + 1);
    return end == std::string::npos ? std::string() : head.substr(start + 1, end - start - 1);
}

void SendAll(int connection, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        // MSG_NOSIGNAL makes a client that has hung up a failed send, not a signal that ends the
        // test program.
        const ssize_t written = send(connection, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) {
            return;
        }
        sent += static_cast<size_t>(written);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(std::vector<Answer> answers)
    : LoopbackHttpServer([answers = std::move(answers), next = size_t(0)](const std::string&) mutable {
          // The list needs at least one answer. With three, the requests get 0, 1, 2, and from
          // then on 2.
          const size_t index = std::min(next++, answers.size() - 1);
          return answers.at(index);
      }) {}

LoopbackHttpServer::LoopbackHttpServer(std::function<Answer(const std::string&)> answer)
    : answer(std::move(answer)) {
    listening = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one, and getsockname then tells which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listening, 16) != 0 ||
        getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("The loopback server could not listen");
    }
    port = ntohs(address.sin_port);
    // Started last, because Serve uses the members set above.
    thread = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    isStopping = true;
    thread.join();
    for (const int connection : silentConnections) {
        close(connection);
    }
    close(listening);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", port, path);
}

std::vector<std::string> LoopbackHttpServer::Paths() const {
    const std::lock_guard lock(mutex);
    return paths;
}

void LoopbackHttpServer::Serve() {
    while (!isStopping) {
        pollfd waiting{.fd = listening, .events = POLLIN, .revents = 0};
        if (poll(&waiting, 1, pollMilliseconds) <= 0) {
            continue;
        }
        const int connection = accept(listening, nullptr, nullptr);
        if (connection >= 0) {
            Respond(connection);
        }
    }
}

void LoopbackHttpServer::Respond(int connection) {
    const std::string path = PathOf(ReadRequestHead(connection));
    {
        const std::lock_guard lock(mutex);
        paths.push_back(path);
    }
    // Raised after the path is stored, so whoever sees a count of n finds at least n paths.
    ++requestCount;

    // Runs on the server thread, so a callback that shares state with the test must guard it.
    const Answer reply = answer(path);
    if (reply.isSilent) {
        silentConnections.push_back(connection);
        return;
    }
    // A cut body of 20 bytes promises 50. The extra 10 keeps the promise too large even for an
    // empty body.
    const size_t promised = reply.isCutShort ? reply.body.size() * 2 + 10 : reply.body.size();
    std::string text =
        fmt::format("HTTP/1.1 {} Answer\r\nContent-Type: application/json\r\nContent-Length: {}\r\n",
                    reply.status, promised);
    if (!reply.location.empty()) {
        text += "Location: " + reply.location + "\r\n";
    }
    text += "Connection: close\r\n\r\n" + reply.body;
    SendAll(connection, text);
    close(connection);
}
