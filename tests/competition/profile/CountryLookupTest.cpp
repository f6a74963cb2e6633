/*
 * Runs the whole country lookup against a server on the loopback address: showing the flag starts
 * the lookup, the lookup asks over HTTP, and a found code lands in the preferences, after which
 * the flag changes. Serve has to come before Launch, because it puts the address into the settings
 * that the launched game reads. The server hands out its answers in turn, so the request count
 * tells how many replies failed before a code was taken. The stored code outlives a relaunch, and
 * it decides whether a later launch asks at all.
 */
#include <gmock/gmock.h>

#include "competition/CompetitionGame.h"
#include "competition/profile/NationalFlagManagerSO.h"
#include "competition/profile/NationalFlagUI.h"
#include "core/helpers/CoroutineRunner.h"
#include "engine/routines/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "host/network/CurlHttpClient.h"
#include "support/Eventually.h"
#include "support/LogWatch.h"
#include "support/LoopbackHttpServer.h"

using namespace Engine;
using Answer = LoopbackHttpServer::Answer;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr std::string_view countryKey = "playerCountryCode";

// The doubled braces come out of fmt as single ones, so Found("FR") is a JSON object with status
// 200 and the code FR.
Answer Found(std::string_view code) {
    return Answer::Json(fmt::format(R"({{"geoplugin_status": 200, "geoplugin_countryCode": "{}"}})", code));
}

/// The real client, which notes down when, in the game's real time, each request was sent.
class TimedHttpClient : public IHttpClient {
public:
    std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpLimits& limits) override {
        // Unscaled time keeps running at a time scale of 0, so the gaps between requests can be
        // measured while the game's own time stands still.
        sentAt.push_back(Time::UnscaledNow());
        return client.Get(url, limits);
    }

    std::vector<double> sentAt;

private:
    CurlHttpClient client;
};

/// The game's flags, looked up at a server on this machine, with the player's flag on screen.
class CountryLookupTest : public testing::Test {
protected:
    CountryLookupTest() { game.Settings().host.http = http; }

    /// The lookup's address from the next launch on.
    void Serve(std::vector<Answer> answers) {
        server = std::make_unique<LoopbackHttpServer>(std::move(answers));
        game.Settings().options[std::string(Competition::geoUrlOption)] = server->Url();
    }

    /// Showing the flag loads the flags, which start the lookup when no code is stored.
    void Launch() {
        game.Relaunch();
        flag = game.Spawn<Image>(R"(
            rect: {size: [96, 72]}
            components: [Image, NationalFlagUI: {nationalFlagManagerSO: profile/flags, nationalFlagImage: .}]
        )");
    }

    /// Steps frames until the condition holds, for as long as real time allows.
    [[nodiscard]] bool StepUntil(const std::function<bool()>& condition) {
        // A frame runs before each check, because the lookup is a coroutine and advances with the
        // game's frames. False means that real time ran out.
        return Eventually([&] {
            game.Step();
            return condition();
        });
    }

    [[nodiscard]] bool StepUntilStored() {
        return StepUntil([] { return Preferences::HasKey(countryKey); });
    }

    static Ref<Sprite> FlagOf(const std::string& code) {
        return Content::Load<NationalFlagManagerSO>("profile/flags")->GetNationalFlag(code);
    }

    static int RunnerCount() {
        // Inactive objects are searched too, so a count of 0 means that the runner is gone, not
        // just switched off.
        return static_cast<int>(std::ranges::count_if(
            FindAllOfType<VantorGames::CoroutineRunner>(Search::IncludeInactive),
            [](const auto& runner) { return runner->Name() == "CountryCodeDetection_CoroutineRunner"; }));
    }

    // Members are destroyed in reverse order, so the game goes first, while the client and the
    // server that its lookup talks to still exist.
    std::unique_ptr<LoopbackHttpServer> server;
    const std::shared_ptr<TimedHttpClient> http = std::make_shared<TimedHttpClient>();
    CompetitionGame game;
    Ref<Image> flag;
};

}  // namespace

TEST_F(CountryLookupTest, AsksEveryHalfSecondOfRealTimeUntilTheServiceFindsTheCountry) {
    // Three different failures come before the code: an HTTP error, a service status other than
    // 200, and a body that breaks off after its first member.
    Serve({Answer::Status(500), Answer::Json(R"({"geoplugin_status": 404})"),
           Answer::Json(R"({"geoplugin_status": 200,)"), Found("FR")});
    Launch();
    // An ad may have stopped the game's time: the lookup goes on in real time.
    Time::SetScale(0);
    EXPECT_EQ(RunnerCount(), 1);
    // The flag of US stands in while no code is stored.
    EXPECT_EQ(flag->GetSprite(), FlagOf("US"));

    ASSERT_TRUE(StepUntilStored());
    EXPECT_EQ(server->RequestCount(), 4);
    ASSERT_EQ(http->sentAt.size(), 4u);
    for (size_t attempt = 1; attempt < http->sentAt.size(); ++attempt) {
        // The wait begins when the answer is in, a few frames after the request went.
        const double waited = http->sentAt[attempt] - http->sentAt[attempt - 1];
        EXPECT_THAT(waited, testing::AllOf(testing::Ge(0.49), testing::Lt(1.5))) << attempt;
    }
    EXPECT_THAT(server->Paths(), testing::Each(std::string("/json.gp")));
    EXPECT_EQ(Preferences::GetString(countryKey), "FR");
    EXPECT_EQ(flag->GetSprite(), FlagOf("FR"));
    // The list must match in full: the broken JSON is logged as an error, while the HTTP 500 and
    // the service's own 404 leave none.
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(HasSubstr("not valid JSON")));

    // The runner may outlast the storing of the code by a frame, so one more frame passes before
    // it is counted.
    game.Step();
    EXPECT_EQ(RunnerCount(), 0);
    game.Step(60);
    EXPECT_EQ(server->RequestCount(), 4);
}

// The first seven replies must fail and the eighth be stored. Those failing replies that name a
// country say FR, so JP in the preferences shows that none of them was taken.
TEST_F(CountryLookupTest, TakesAHugeUnfinishedRedirectedMistypedOrCodelessReplyForAFailure) {
    // The 102,400 spaces are legal JSON whitespace, so the body would parse if it were read in
    // full.
    Serve({Answer::Json("{\"geoplugin_status\": 200" + std::string(size_t{100} * 1024, ' ') + "}"),
           Answer::CutShort(R"({"geoplugin_status": 200, "geoplugin_countryCode": "FR"})"),
           Answer::Redirect("https://127.0.0.1:9/json.gp"),
           Answer::Json(R"({"geoplugin_status": "200", "geoplugin_countryCode": "FR"})"),
           Answer::Json(R"({"geoplugin_status": 200, "geoplugin_countryCode": 250})"),
           Answer::Json(R"({"geoplugin_status": 200})"), Found(""), Found("JP")});
    Launch();

    ASSERT_TRUE(StepUntilStored());
    EXPECT_EQ(server->RequestCount(), 8) << "the redirect to another protocol is not followed";
    EXPECT_EQ(Preferences::GetString(countryKey), "JP");
    // Exactly these two replies, with a member of the wrong type, are logged as errors; the other
    // five fail without one.
    EXPECT_THAT(LogWatch::TakeErrors(), ElementsAre(HasSubstr("geoplugin_status is not a whole number"),
                                                    HasSubstr("geoplugin_countryCode is not text")));
}

TEST_F(CountryLookupTest, KeepsACodeAsItComesAndNeverAsksAgainOnceOneIsStored) {
    Serve({Found("XK")});
    Launch();
    ASSERT_TRUE(StepUntilStored());
    EXPECT_EQ(Preferences::GetString(countryKey), "XK");
    EXPECT_EQ(flag->GetSprite(), FlagOf("US")) << "the table has no flag of XK";

    Launch();
    // Two seconds cover several of the half-second waits, so a lookup that had started would have
    // shown up in the count, which still holds the first launch's single request.
    game.Wait(2);
    EXPECT_EQ(RunnerCount(), 0);
    EXPECT_EQ(server->RequestCount(), 1);
    EXPECT_EQ(Preferences::GetString(countryKey), "XK");
}

TEST_F(CountryLookupTest, StartsOverAtTheNextLaunchWhenTheGameQuitsWhileItAsks) {
    Serve({Answer::Silent(), Found("FR")});
    Launch();
    // Waiting for the request to arrive makes sure that the silent answer goes to the first
    // launch. Otherwise the relaunch could come too early, and the second lookup could be the one
    // left without a reply.
    ASSERT_TRUE(Eventually([&] { return server->RequestCount() == 1; }));

    Launch();
    ASSERT_TRUE(StepUntilStored());
    EXPECT_EQ(Preferences::GetString(countryKey), "FR");
    EXPECT_EQ(server->RequestCount(), 2);
}

TEST_F(CountryLookupTest, SendsNothingWithoutAnAddress) {
    Serve({Found("FR")});
    // Clearing comes after Serve, which writes the address. The server stays up, so a request sent
    // to it all the same would be counted.
    game.Settings().options.clear();
    Launch();
    game.Wait(2);

    EXPECT_EQ(RunnerCount(), 0);
    EXPECT_EQ(server->RequestCount(), 0);
    EXPECT_FALSE(Preferences::HasKey(countryKey));
    EXPECT_EQ(flag->GetSprite(), FlagOf("US"));
}
