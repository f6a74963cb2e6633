/*
 * Passes web requests to one shared client, and answers an empty address with a request that has
 * already failed, so callers handle both through the same polling.
 */
#include "engine/services/Http.h"

#include <utility>

#include "engine/base/Static.h"

namespace Engine {

std::shared_ptr<HttpRequest> NullHttpClient::Get(const std::string&, const HttpLimits&) {
    // The reply keeps `completed` false and `status` 0, so Succeeded() is false although IsDone()
    // is true from the start.
    return std::make_shared<DoneHttpRequest>(HttpReply{.error = "There is no network on this machine"});
}

namespace Http {
namespace {

struct State {
    std::shared_ptr<IHttpClient> client = std::make_shared<NullHttpClient>();
};

Static<State> state;

}  // namespace

void Use(std::shared_ptr<IHttpClient> newClient) {
    state->client = std::move(newClient);
}

std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits) {
    if (url.empty()) {
        return std::make_shared<DoneHttpRequest>(HttpReply{.error = "No address was given"});
    }
    return state->client->Get(url, limits);
}

}  // namespace Http
}  // namespace Engine
