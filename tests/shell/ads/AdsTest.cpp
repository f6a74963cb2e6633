/*
 * Follows an ad from the press that opens it to the event that closes it, mostly on the simulated
 * EditorAdsService. Opening raises OnShowAd, upon which the AdsManager stops time, sound, physics
 * and haptics; a button on the ad's panel then raises OnCloseAd and sets them going again. The
 * fixture listens to both events and fills `shown` and `closed`, while the rewarded buttons it
 * spawns count into `started` and `granted`. Tests that loop over cases reset these by hand, as
 * the fixture is built once per test.
 */
#include <gmock/gmock.h>

#include "core/events/GameEventHandler.h"
#include "core/helpers/LocHelper.h"
#include "engine/audio/Audio.h"
#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/routines/Time.h"
#include "shell/ShellGame.h"
#include "shell/ads/AdsManager.h"
#include "shell/ads/AdvertisingEventCode.h"
#include "shell/ads/EditorAdsService.h"
#include "shell/ads/NetworkAdsServices.h"
#include "shell/ads/RVButtonBehavior.h"
#include "shell/ads/RVReadyStateHandle.h"
#include "shell/haptics/HapticManager.h"
#include "shell/ui/MessageManager.h"
#include "support/LogWatch.h"

using namespace Engine;
using namespace VantorGames::Monetization;
using Quenloft::Events::GameEventHandler;
using testing::ElementsAre;
using VantorGames::UI::MessageManager;

namespace {

/// What a closing ad told the bus.
struct Closed {
    AdsType type;
    AdsLocation location;
    bool isCompleted;

    // Lets ElementsAre compare whole records, so a wrong type, place or flag fails alike.
    friend bool operator==(const Closed&, const Closed&) = default;
};

class AdsTest : public testing::Test {
protected:
    AdsTest() {
        GameEventHandler::AddActionEvent(AdvertisingEventCode::OnShowAd, {Ads(), [this] { ++shown; }});
        GameEventHandler::AddActionEvent(
            AdvertisingEventCode::OnCloseAd,
            {Ads(), [this](const Payload& payload) {
                 // The payload holds type, location and completion in this order, and Get needs
                 // the exact type at each place. Tests that raise OnCloseAd themselves keep to the
                 // same order.
                 closed.push_back(
                     {payload[0].Get<AdsType>(), payload[1].Get<AdsLocation>(), payload[2].Get<bool>()});
             }});
    }

    static Ref<AdsManager> Ads() { return AdsManager::Instance(); }
    static Ref<EditorAdsService> Service() { return Ads()->AdsService().As<EditorAdsService>(); }
    static Ref<SceneObject> Panel(std::string_view name) { return Ads()->GetObject()->Find(name); }

    // Runs the click listeners directly, without the pointer, so even a button on a panel that has
    // closed can be pressed. The tests use this for their second presses.
    static void Press(Ref<SceneObject> object) { object->GetComponent<Button>()->onClick.Invoke(); }
    static void PressPanelButton(std::string_view path) { Press(Panel(path)); }

    /// A rewarded button that counts what it raises.
    Ref<RVButtonBehavior> SpawnRewardedButton() {
        // Each call adds a new button, and all of them count into the same two fields.
        const auto button = game.Spawn<RVButtonBehavior>(
            "components: [Button, RVButtonBehavior: {button: ., location: RVFreeBoxMainScreen}]");
        button->OnStartWatchAds.Add({button, [this] { ++started; }});
        button->OnRewardGranted.Add(
            {button, [this](RVButtonBehavior::RewardGrantedEventData) { ++granted; }});
        return button;
    }

    // All four must hold together; haptics are left out and checked apart where they matter.
    static bool IsFrozen() {
        return Time::Scale() == 0 && Audio::IsPaused() && !Physics::IsAutoSimulating() &&
               Ads()->IsWatchingAd();
    }

    // Takes the scale to expect, because closing an ad must bring back the scale from before it
    // and not simply 1. Unlike IsFrozen, it also asks that haptics are open again.
    bool IsRunning(float scale) const {
        return Time::Scale() == scale && !Audio::IsPaused() && Physics::IsAutoSimulating() &&
               game.haptics->isOpen && !Ads()->IsWatchingAd();
    }

    // Built before the constructor's body runs, and it spawns the managers as it is built, so
    // Ads() already has an instance when the listeners are added.
    ShellGame game;
    int shown = 0;
    std::vector<Closed> closed;
    int started = 0;
    int granted = 0;
};

}  // namespace

TEST_F(AdsTest, ARewardedAdHoldsTheGameStillAndGrantsOnceOnlyWhenWatchedToTheEnd) {
    const struct {
        const char* pressed;
        int granted;
    } cases[] = {{"Panels/Rewarded/Success", 1}, {"Panels/Rewarded/Fail", 0}};
    for (const auto& [pressed, expectedGrants] : cases) {
        // Something other than the usual 1, so that a close which always set 1 would be caught.
        Time::SetScale(0.75f);
        game.Step();
        granted = 0;
        closed.clear();
        const auto button = SpawnRewardedButton();
        // Still playing when the ad opens, so that there is something for the opening to stop.
        HapticManager::Instance()->PlayContinuousHaptic(1, 1, 10, HapticTypes::None);

        Press(button->GetObject());
        EXPECT_TRUE(Panel("Panels/Rewarded")->IsActive());
        EXPECT_TRUE(IsFrozen());
        EXPECT_TRUE(game.haptics->isStopped);
        EXPECT_FALSE(game.haptics->isOpen);
        const double before = Time::Now();
        game.Wait(2);
        // Frames go on during the wait, but at scale 0 the game's clock must not move.
        EXPECT_EQ(Time::Now(), before);
        EXPECT_EQ(granted, 0);

        PressPanelButton(pressed);
        // The second press finds the ad already closed: it must add neither a grant nor another
        // closing event, which the counts below would show.
        PressPanelButton(pressed);
        EXPECT_FALSE(Panel("Panels/Rewarded")->IsActive());
        EXPECT_TRUE(IsRunning(0.75f)) << pressed;
        EXPECT_EQ(granted, expectedGrants) << pressed;
        EXPECT_EQ(started, 1);
        EXPECT_THAT(closed, ElementsAre(Closed{AdsType::Rewarded, AdsLocation::RVFreeBoxMainScreen,
                                               expectedGrants == 1}));
        // Reset only here, as the check above needs this round's start; the next round presses a
        // new button.
        started = 0;
    }
}

// Once, the second opening took the frozen scale for the one to restore.
TEST_F(AdsTest, ASecondAdThatOpensBeforeTheFirstClosesStillLeavesTheTimeScaleAsItWas) {
    Time::SetScale(0.5f);
    // The first opening has 0.5 to remember. By the second the scale is already 0, and remembering
    // that would leave the game frozen after the close.
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, {AdsType::Interstitial, AdsLocation::None});
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, {AdsType::Rewarded, AdsLocation::None});
    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd, {AdsType::Rewarded, AdsLocation::None, true});
    // One close is enough to set the game going, though two ads were opened. The other close then
    // finds it running and must leave 0.5 alone.
    EXPECT_TRUE(IsRunning(0.5f));

    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd,
                             {AdsType::Interstitial, AdsLocation::None, true});
    EXPECT_TRUE(IsRunning(0.5f));
}

TEST_F(AdsTest, APressThatCannotShowAnAdTellsThePlayerWhyAndGrantsNothing) {
    // Offline, the press ends before OnShowAd is raised, so `shown` stays 0. Online without a
    // ready ad it is raised once, and the game must be running again afterwards.
    const struct {
        const char* what;
        bool isOnline, isReady;
        std::optional<LocTerm> title, message;
        int shown;
    } cases[] = {
        {"offline", false, true, LocTerm::RVButtonBehavior_Title_NoConnection,
         LocTerm::RVButtonBehavior_Desc_NoConnection, 0},
        {"no ad", true, false, LocTerm::RVButtonBehavior_Title_Oops, LocTerm::RVButtonBehavior_Desc_Oops, 1},
    };
    for (const auto& [what, isOnline, isReady, title, message, expectedShows] : cases) {
        game.device->isInternetReachable = isOnline;
        Service()->SetRewardedAdsIsReady(isReady);
        shown = 0;
        const auto button = SpawnRewardedButton();

        Press(button->GetObject());
        game.Wait(1);
        // The popup puts its title in capitals, so the translated term is raised to upper case
        // before comparing; the message is shown as translated.
        EXPECT_EQ(MessageManager::Title(), Utf8::ToUpper(LocHelper::TranslateTerm(*title))) << what;
        EXPECT_EQ(MessageManager::Message(), LocHelper::TranslateTerm(*message)) << what;
        // There is nothing to decide, so only the one button that dismisses the popup is offered.
        EXPECT_TRUE(MessageManager::CanvasGroup()->GetObject()->Find("Panel/Buttons/Positive")->IsActive());
        EXPECT_FALSE(MessageManager::CanvasGroup()->GetObject()->Find("Panel/Buttons/Negative")->IsActive());
        EXPECT_EQ(shown, expectedShows) << what;
        EXPECT_TRUE(IsRunning(1)) << what;

        // The popup hides itself when its button is pressed.
        Press(MessageManager::CanvasGroup()->GetObject()->Find("Panel/Buttons/Positive"));
        game.Wait(1);
        EXPECT_FALSE(MessageManager::CanvasGroup()->GetObject()->IsActive()) << what;
        EXPECT_EQ(started + granted, 0) << what;
    }
}

// A player's desktop build has a keyboard too: the shortcut is for development alone.
TEST_F(AdsTest, HoldingRGrantsTheRewardWithoutAnAdOnlyInDevelopmentMode) {
    for (const bool isDevMode : {false, true}) {
        // Doubled braces are literal to fmt, so true gives `GameDataSO: {isDevMode: true}`. The
        // relaunch follows the write so that the game starts with the new value.
        game.Write("resources/GameDataSO.yaml", fmt::format("GameDataSO: {{isDevMode: {}}}", isDevMode));
        game.Relaunch();
        started = 0;
        granted = 0;
        const auto button = SpawnRewardedButton();
        // The key goes down and a frame passes before the press, so that R already counts as held.
        Input::Post({.kind = InputEvent::Kind::KeyDown, .key = Key::R});
        game.Step();

        Press(button->GetObject());
        // The start is announced in both modes. What differs is the rest: in development the grant
        // comes at once with no panel, otherwise the ad opens and nothing is granted yet.
        EXPECT_EQ(started, 1) << isDevMode;
        EXPECT_EQ(granted, isDevMode ? 1 : 0) << isDevMode;
        EXPECT_EQ(Panel("Panels/Rewarded")->IsActive(), !isDevMode) << isDevMode;
        EXPECT_EQ(Ads()->IsWatchingAd(), !isDevMode) << isDevMode;
    }
}

TEST_F(AdsTest, AnInterstitialAdButtonShowsAnAdThatItsOkayButtonEnds) {
    const auto button = game.Spawn("components: [Button, InterstitialAdButton]");
    game.Step();

    Press(button);
    EXPECT_TRUE(Panel("Panels/Interstitial")->IsActive());
    EXPECT_TRUE(IsFrozen());

    PressPanelButton("Panels/Interstitial/Okay");
    // As with the rewarded ad, a second press must not close it twice; `closed` holds a single
    // record below.
    PressPanelButton("Panels/Interstitial/Okay");
    EXPECT_FALSE(Panel("Panels/Interstitial")->IsActive());
    EXPECT_TRUE(IsRunning(1));
    EXPECT_THAT(closed, ElementsAre(Closed{AdsType::Interstitial, AdsLocation::None, true}));
}

TEST_F(AdsTest, WithoutSimulationEveryAdEndsAtOnceWithItsCallback) {
    // Spawned without isSimulateAdsBehaviour, so there is no panel to press and the callbacks must
    // run within the calls themselves.
    const auto service = game.Spawn<EditorAdsService>("components: [EditorAdsService]");
    int completions = 0;
    const Listener<> complete{service, [&] { ++completions; }};

    service->ShowInterstitialAd(AdsLocation::None, complete, {});
    service->ShowRewardedAd(AdsLocation::RVFreeBoxIAPShop, complete, nullptr, nullptr, {"a", "b"});
    EXPECT_EQ(completions, 2);
    // The completion callback ran for both ads, yet the events carry false: the callback and the
    // flag are separate answers.
    EXPECT_THAT(closed, ElementsAre(Closed{AdsType::Interstitial, AdsLocation::None, false},
                                    Closed{AdsType::Rewarded, AdsLocation::RVFreeBoxIAPShop, false}));
    EXPECT_TRUE(IsRunning(1));
    EXPECT_TRUE(service->IsReadyRewarded());
}

TEST_F(AdsTest, TheBannerShowsOnceReadyOnlyWhenInUse) {
    EXPECT_FALSE(Panel("Panels/Banner")->IsActive());
    // The launched manager does not use banners, so asking for one changes nothing.
    Ads()->ShowBanner();
    EXPECT_FALSE(Panel("Panels/Banner")->IsActive());

    // duplicateAllow lets this manager live beside the launched one. Ads() then answers with the
    // new one, which is why HideBanner below closes this Banner.
    const auto manager = game.Spawn(R"(
        components: [AdsManager: {mobileAdsService: Service, isUseBannerAd: true, duplicateAllow: true}]
        children:
          - {name: Service, components: [EditorAdsService: {isSimulateAdsBehaviour: true, bannerAdsContainer: Banner}]}
          - {name: Banner, active: false}
    )");
    game.Step();
    // Nobody called ShowBanner on this manager: with isUseBannerAd set, a ready banner comes up by
    // itself.
    EXPECT_TRUE(manager->Find("Banner")->IsActive());
    Ads()->HideBanner();
    EXPECT_FALSE(manager->Find("Banner")->IsActive());
}

TEST_F(AdsTest, AnOutsideNetworkIsNeverReadyAndOnlyLogsWhatItIsAskedFor) {
    for (const char* network : {"IronSourceAdsService", "EngineAdsService"}) {
        const auto service =
            game.Spawn<AbstractAdsService>(fmt::format("components: [{}: {{androidKey: k}}]", network));
        EXPECT_FALSE(service->IsReadyInterstitial() || service->IsReadyRewarded() ||
                     service->IsReadyBanner());

        // Shared by every callback handed over, whether for completion, start or readiness, so 0
        // proves that none of them ran.
        int calls = 0;
        const Listener<> call{service, [&] { ++calls; }};
        service->ShowInterstitialAd(AdsLocation::None, call, {});
        service->ShowRewardedAd(AdsLocation::None, call, call, {service, [&](bool) { ++calls; }}, {});
        service->ShowBanner();
        service->HideBanner();
        EXPECT_EQ(calls, 0) << network;
        EXPECT_EQ(shown, 0) << network;
        // The log is the only trace these calls leave, so each must have written its own line.
        for (const char* logged : {"Show Interstitial Ad (default)", "Show Rewarded Ad (default)",
                                   "Show Banner (default)", "Hide Banner (default)"}) {
            EXPECT_TRUE(LogWatch::Take(LogKind::Log, logged)) << network << ": " << logged;
        }
    }
}

TEST_F(AdsTest, AManagerHoldsTheGameStillOnlyWhileEnabled) {
    // Going off and on repeatedly must leave the manager listening once, neither doubled nor deaf,
    // before the real checks begin.
    for (int round = 0; round < 2; ++round) {
        Ads()->SetEnabled(false);
        Ads()->SetEnabled(true);
    }
    Ads()->SetEnabled(false);
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, {AdsType::Interstitial, AdsLocation::None});
    // The ad event is raised all the same, but a disabled manager must let the game run on.
    EXPECT_TRUE(IsRunning(1));

    Ads()->SetEnabled(true);
    GameEventHandler::Invoke(AdvertisingEventCode::OnShowAd, {AdsType::Interstitial, AdsLocation::None});
    EXPECT_TRUE(IsFrozen());
    GameEventHandler::Invoke(AdvertisingEventCode::OnCloseAd,
                             {AdsType::Interstitial, AdsLocation::None, true});
    EXPECT_TRUE(IsRunning(1));
}

TEST_F(AdsTest, TheReadyHandleTellsAtOnceAndAtEveryFlip) {
    std::vector<std::string> heard;
    const auto handle = game.Spawn<RVReadyStateHandle>("components: [RVReadyStateHandle]");
    handle->OnRVReady.Add({handle, [&] { heard.push_back("ready"); }});
    handle->OnRVNotReady.Add({handle, [&] { heard.push_back("not ready"); }});

    // The listeners were added after the spawn, too late for anything told then. Switching the
    // handle off and on makes it tell its state again, which is the first "ready" heard.
    handle->SetEnabled(false);
    handle->SetEnabled(true);
    Service()->SetRewardedAdsIsReady(false);
    // Gives the handle a few frames to notice the flip. The state then stays put, so three frames
    // must still bring just one call.
    game.Step(3);
    Service()->SetRewardedAdsIsReady(true);
    game.Step(3);
    EXPECT_THAT(heard, ElementsAre("ready", "not ready", "ready"));

    // Off before the flip, so the change goes untold and the list stays as it was.
    handle->SetEnabled(false);
    Service()->SetRewardedAdsIsReady(false);
    game.Step(3);
    EXPECT_THAT(heard, ElementsAre("ready", "not ready", "ready"));
}
