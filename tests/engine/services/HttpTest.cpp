/*
 * Checks which requests Http hands to its installed client, using one that notes addresses and
 * touches no network, and then how long an Application keeps its launch options.
 */
#include "engine/services/Http.h"

#include <gtest/gtest.h>

#include "engine/base/Static.h"
#include "support/TestGame.h"

using namespace Engine;

namespace {

/// Notes the addresses that it is asked for, and answers each with a 200.
struct NotingHttpClient : IHttpClient {
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits&) override {
        urls.push_back(url);
        // The reply is finished as it is handed out, so the test can read it without waiting.
        return std::make_shared<DoneHttpRequest>(HttpReply{.completed = true, .status = 200});
    }
    std::vector<std::string> urls;
};

}  // namespace

TEST(Http, AsksTheInstalledClientUntilTheApplicationEndsAndNeverForAnEmptyAddress) {
    const auto client = std::make_shared<NotingHttpClient>();
    Http::Use(client);

    EXPECT_TRUE(Http::Get("http://127.0.0.1:1/a")->Reply().Succeeded());
    // An empty address gives a finished request that did not complete, and the client is not
    // asked.
    const auto empty = Http::Get("");
    ASSERT_TRUE(empty->IsDone());
    EXPECT_FALSE(empty->Reply().completed);
    EXPECT_EQ(client->urls, std::vector<std::string>{"http://127.0.0.1:1/a"});

    ResetStatics();
    const auto afterwards = Http::Get("http://127.0.0.1:1/b");
    EXPECT_FALSE(afterwards->Reply().completed);
    EXPECT_EQ(client->urls.size(), 1u);
}

TEST(Application, KeepsItsLaunchOptionsForOneRun) {
    TestGame game;
    game.Settings().options = {{"geo-url", "http://127.0.0.1:1/json.gp"}};
    game.Relaunch();
    EXPECT_EQ(Application::Option("geo-url"), "http://127.0.0.1:1/json.gp");
    EXPECT_EQ(Application::Option("missing"), "");

    // A relaunch replaces the options and does not merge them, so the earlier address must be
    // gone.
    game.Settings().options.clear();
    game.Relaunch();
    EXPECT_EQ(Application::Option("geo-url"), "");
}
