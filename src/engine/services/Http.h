#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace Engine {

/// What came of one web request.
struct HttpReply {
    /// The exchange finished: a status line and the whole body came back within the limits.
    bool completed = false;
    int status = 0;     ///< The HTTP status; 0 when the exchange did not complete.
    std::string body;   ///< Only when completed.
    std::string error;  ///< One line on why the exchange did not complete; empty when it did.

    /// Completed, with a status that is not an error (below 400).
    bool Succeeded() const { return completed && status > 0 && status < 400; }
};

/// What one request may take before it counts as failed.
struct HttpLimits {
    std::size_t maxBodyBytes = std::size_t{64} * 1024;
    double connectSeconds = 5;
    double totalSeconds = 10;  ///< Also ends a reply that never finishes.
};

/// One request under way. The host carries it out beside the game's thread; the game asks whether it is
/// done, once a frame or so, and never waits for it.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    virtual bool IsDone() const = 0;
    /// Only once done; the same reply every time.
    virtual const HttpReply& Reply() const = 0;
};

/// How the machine speaks HTTP. Only plain HTTP is spoken, also after a redirect.
class IHttpClient {
public:
    virtual ~IHttpClient() = default;

    /// Starts a GET and returns at once. Letting go of the request abandons it.
    virtual std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits) = 0;
};

/// A request that was done as soon as it was made.
class DoneHttpRequest : public HttpRequest {
public:
    explicit DoneHttpRequest(HttpReply reply) : reply(std::move(reply)) {}

    bool IsDone() const override { return true; }
    const HttpReply& Reply() const override { return reply; }

private:
    HttpReply reply;
};

/// A client for a machine without a network: every request fails at once.
struct NullHttpClient : IHttpClient {
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits) override;
};

/// The application's way to the web: a NullHttpClient until another is installed.
namespace Http {

void Use(std::shared_ptr<IHttpClient> client);

/// An empty address fails at once, and sends nothing.
std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits = {});

}  // namespace Http

}  // namespace Engine
