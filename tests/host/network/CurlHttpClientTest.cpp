/*
 * Runs the HTTP client against a loopback server and checks which exchanges count as completed,
 * which also count as succeeded, and which fail with an error. The servers are scripted either
 * with a list of answers or with a function from path to answer. Fetch turns an asynchronous
 * request into a blocking call for the tests that expect an end; the last test holds the request
 * itself, because its answer does not come.
 */
#include "host/network/CurlHttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Eventually.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;
using Answer = LoopbackHttpServer::Answer;

namespace {

// Polls until the request is done and returns its reply. ASSERT cannot be used in a function that
// returns a value, so after a timeout the reply is read all the same and the caller's checks run
// on it.
HttpReply Fetch(CurlHttpClient& client, const std::string& url, const HttpLimits& limits = {}) {
    const auto request = client.Get(url, limits);
    EXPECT_TRUE(Eventually([&] { return request->IsDone(); })) << url;
    return request->Reply();
}

}  // namespace

TEST(CurlHttpClient, GivesTheStatusAndBodyOfACompletedExchange) {
    LoopbackHttpServer server({Answer::Json(R"({"a":1})"), Answer::Status(404)});
    CurlHttpClient client;

    const HttpReply found = Fetch(client, server.Url());
    EXPECT_TRUE(found.Succeeded());
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, R"({"a":1})");

    const HttpReply missing = Fetch(client, server.Url());
    // The server answered in full, so the exchange is completed; the status alone keeps it from
    // being a success.
    EXPECT_TRUE(missing.completed);
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/json.gp", "/json.gp"}));
}

TEST(CurlHttpClient, FollowsARedirectOnlyToPlainHttp) {
    std::unique_ptr<LoopbackHttpServer> server;
    // The handler needs its own server's address, so it captures the pointer by reference; the
    // pointer is filled before the first request can arrive.
    server = std::make_unique<LoopbackHttpServer>([&](const std::string& path) {
        if (path == "/away") {
            return Answer::Redirect(server->Url("/json.gp").replace(0, 4, "https"));
        }
        if (path == "/here") {
            return Answer::Redirect("/json.gp");
        }
        return Answer::Json("{}");
    });
    CurlHttpClient client;

    EXPECT_TRUE(Fetch(client, server->Url("/here")).Succeeded());
    const HttpReply away = Fetch(client, server->Url("/away"));
    EXPECT_FALSE(away.completed);
    // Without its first letter the word matches both "Protocol" and "protocol".
    EXPECT_THAT(away.error, testing::HasSubstr("rotocol"));
    // The same server would have answered an HTTPS request with garbage: it was never asked.
    EXPECT_EQ(server->Paths(), (std::vector<std::string>{"/here", "/json.gp", "/away"}));
}

TEST(CurlHttpClient, FailsRepliesThatBreakItsLimits) {
    LoopbackHttpServer server([](const std::string& path) {
        if (path == "/huge") {
            return Answer::Json(std::string(size_t{100} * 1024, 'x'));
        }
        if (path == "/short") {
            return Answer::CutShort("{\"geoplugin_status\":200");
        }
        return Answer::Silent();
    });
    CurlHttpClient client;

    // 100 KiB meet a cap of 64 KiB, a body ends early, and a silent server outlasts 0.3 seconds.
    // Whatever part of a body did arrive must not show in the reply.
    const struct {
        const char* path;
        HttpLimits limits;
    } cases[] = {
        {"/huge", {.maxBodyBytes = size_t{64} * 1024}},
        {"/short", {}},
        {"/never", {.totalSeconds = 0.3}},
    };
    for (const auto& [path, limits] : cases) {
        const HttpReply reply = Fetch(client, server.Url(path), limits);
        EXPECT_FALSE(reply.completed) << path;
        EXPECT_TRUE(reply.body.empty()) << path;
        EXPECT_FALSE(reply.error.empty()) << path;
    }
}

TEST(CurlHttpClient, FailsWhenNothingListensAndSpeaksNoOtherScheme) {
    CurlHttpClient client;
    for (const std::string url : {"http://127.0.0.1:1/json.gp", "file:///etc/hostname", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(Fetch(client, url).completed) << url;
    }
}

TEST(CurlHttpClient, LetsGoAtOnceOfARequestThatNeverEnds) {
    LoopbackHttpServer server({Answer::Silent()});
    auto client = std::make_unique<CurlHttpClient>();
    const auto request = client->Get(server.Url(), {.totalSeconds = 600});
    // The client must be destroyed in mid-exchange, so the request has to reach the server first.
    // A destructor that waited for the transfer could block for the whole 600 seconds.
    ASSERT_TRUE(Eventually([&] { return server.RequestCount() == 1; }));

    client.reset();
    EXPECT_FALSE(request->IsDone());
}
