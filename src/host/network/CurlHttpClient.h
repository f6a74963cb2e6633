#pragma once

#include <memory>

#include "engine/services/Http.h"

namespace Engine {

/// HTTP through libcurl, on one thread of its own, so that neither a slow server nor the quit ever waits on
/// the game's thread. Only plain HTTP is spoken, redirects included; a reply over its limits fails.
class CurlHttpClient : public IHttpClient {
public:
    CurlHttpClient();
    /// Abandons whatever is under way, at once.
    ~CurlHttpClient() override;

    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits) override;

private:
    struct Worker;
    std::unique_ptr<Worker> worker;
};

}  // namespace Engine
