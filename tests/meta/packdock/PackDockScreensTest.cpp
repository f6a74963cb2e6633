/*
 * Drives the pack dock's slot views, info popup and replace popup against a running dock and
 * compares what shows with the dock's state. Two YAML strings describe the scene. ShowDock spawns
 * it, after which a test changes packs through Dock(), moves the clock or raises button events,
 * and reads texts, containers and buttons back by child path. The names used in the helpers must
 * therefore match those in the YAML. Waits of hours are jumps of the fixture's clock, followed by
 * a frame or a direct refresh.
 */
#include <gmock/gmock.h>

#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Button.h"
#include "meta/items/ItemSOHelper.h"
#include "meta/packdock/PackDockFixture.h"
#include "meta/packdock/PackDockOpenByGemButton.h"
#include "meta/packdock/PackDockReplaceNodeUI.h"
#include "meta/packdock/PackDockReplaceUI.h"
#include "meta/packdock/PackDockSlotInfoUI.h"
#include "meta/packdock/PackDockSlotUI.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/EconomyEvents.h"

using namespace Engine;
using VantorGames::Monetization::RVButtonBehavior;

namespace {

// Five slot states have a child of their own here, and a sixth child stands for a pack that cannot
// be found. Containers() looks these six up by name, so a box renamed here has to be renamed there
// too.
constexpr const char* slotView = R"(
    name: SlotView
    rect: {size: [200, 200]}
    components:
      - Image
      - Button
      - PackDockSlotUI:
          stateContainers: {Empty: EmptyBox, WaitToUnlock: Waiting, WaitForAnotherUnlock: Behind,
                            Unlocking: Running, Unlocked: Ready}
          unavailableContainer: Unknown
          namePackTxtList: [Name]
          unlockedDurationTxtList: [Duration]
          thumbnailImgList: [Picture]
          speedUpPriceTxt: Price
    children:
      - {name: EmptyBox}
      - {name: Waiting}
      - {name: Behind}
      - {name: Running}
      - {name: Ready}
      - {name: Unknown}
      - {name: Name, components: [Text]}
      - {name: Duration, components: [Text]}
      - {name: Picture, components: [Image]}
      - {name: Price, components: [Text]}
)";

// The component fields name objects of this scene, while slot-view and dock are assets. With
// animationTime at 0 a popup has no fade to wait through. The replace nodes use their own Image as
// thumbnail, so a test can read a node's picture from the node itself. The gem button's itemID
// comes back as the item name in the economy entry.
constexpr const char* screen = R"(
    name: Screen
    rect: stretch
    components: [Canvas, CanvasScaler, GraphicRaycaster]
    children:
      - {name: Manager, components: [PackDockManager: {gachaPackDockSO: dock}]}
      - name: Slots
        rect: stretch
        components: [PackDockUI: {slotPrefab: slot-view, slotContainer: Slots}]
      - name: Info
        rect: stretch
        components:
          - CanvasGroup
          - CanvasGroupVisibility: {canvasGroup: ., animationTime: 0}
          - PackDockSlotInfoUI:
              canvasGroupVisibility: Info
              thumbnailImg: Thumbnail
              nameTxt: PackName
              closeBtn: Close
              waitToUnlockButton: StartUnlock
              waitToQueueButton: Queue
              packDockOpenByGemButton: Gem
              packDockOpenByAdsButton: TakeTimeOff
              packDockOpenNowByAdsButton: OpenNow
        children:
          - {name: Thumbnail, components: [Image]}
          - {name: PackName, components: [Text]}
          - {name: Close, components: [Image, Button]}
          - {name: StartUnlock, components: [Image, Button]}
          - {name: Queue, components: [Image, Button]}
          - name: Gem
            components: [Image, Button, PackDockOpenByGemButton: {button: ., priceToOpen: GemPrice, itemID: dock}]
            children: [{name: GemPrice, components: [Text]}]
          - {name: TakeTimeOff, components: [Image, Button, RVButtonBehavior: {button: .},
                                             PackDockOpenByAdsButton: {button: .}]}
          - {name: OpenNow, components: [Image, Button, RVButtonBehavior: {button: .}]}
      - name: Replace
        rect: stretch
        components:
          - CanvasGroup
          - CanvasGroupVisibility: {canvasGroup: ., animationTime: 0}
          - PackDockReplaceUI:
              canvasGroupVisibility: Replace
              closeBtn: ReplaceClose
              replaceBtn: ReplaceButton
              collectAndReplaceBtn: CollectButton
              thumbnailImg: Offered
              nodes: [Node0, Node1, Node2]
        children:
          - {name: ReplaceClose, components: [Image, Button]}
          - {name: ReplaceButton, components: [Image, Button]}
          - {name: CollectButton, components: [Image, Button]}
          - {name: Offered, components: [Image]}
          - {name: Node0, components: [Image, Button, PackDockReplaceNodeUI: {thumbnailImg: Node0, button: Node0}]}
          - {name: Node1, components: [Image, Button, PackDockReplaceNodeUI: {thumbnailImg: Node1, button: Node1}]}
          - {name: Node2, components: [Image, Button, PackDockReplaceNodeUI: {thumbnailImg: Node2, button: Node2}]}
)";

// The scene is not spawned by the constructor, because a test may first have to write a saved
// record for the dock to load. Until ShowDock has run, root is unset and the path helpers cannot
// be used.
class PackDockScreensTest : public PackDockFixture {
protected:
    // The name has to match slotPrefab in the screen, and the template must exist before ShowDock
    // spawns the dock UI.
    PackDockScreensTest() { game.Write("templates/slot-view.yaml", slotView); }

    void ShowDock() {
        root = game.Spawn(screen);
        // Slots has no children in the YAML; its views are made at run time, so this frame comes
        // before a test looks one up.
        game.Step();
    }

    Ref<SceneObject> Find(std::string_view path) const { return root->Find(path); }
    std::string TextOf(std::string_view path) const {
        return Find(path)->GetComponent<TextGraphic>()->GetText();
    }
    bool IsShown(std::string_view path) const { return Find(path)->IsActive(); }
    // Child order under Slots is taken as slot order: view 0 is expected to show SlotAt(0).
    Ref<PackDockSlotUI> View(int index) const {
        return Find("Slots")->Child(index)->GetComponent<PackDockSlotUI>();
    }
    std::string ViewText(int index, std::string_view child) const {
        return View(index)->GetObject()->Find(child)->GetComponent<TextGraphic>()->GetText();
    }
    /// The names of the view's containers that show.
    std::vector<std::string> Containers(int index) const {
        std::vector<std::string> shown;
        // Names are collected in this fixed order. An expectation of a single name also proves
        // that the other five boxes are hidden, so two states showing at once would fail.
        for (const char* name : {"EmptyBox", "Waiting", "Behind", "Running", "Ready", "Unknown"}) {
            if (View(index)->GetObject()->Find(name)->IsActive()) {
                shown.push_back(name);
            }
        }
        return shown;
    }
    /// The footer buttons of the info popup that show.
    std::vector<std::string> Footer() const {
        std::vector<std::string> shown;
        // The result follows this order and not the order of events, so expected lists must keep
        // it, with Gem before TakeTimeOff or OpenNow.
        for (const char* name : {"StartUnlock", "Queue", "Gem", "TakeTimeOff", "OpenNow"}) {
            if (IsShown(std::string("Info/") + name)) {
                shown.push_back(name);
            }
        }
        return shown;
    }
    // Raising onClick directly bypasses the pointer and the button's interactable flag, so a
    // handler can be tested even behind a disabled button.
    void Click(std::string_view path) const { Find(path)->GetComponent<Button>()->onClick.Invoke(); }
    void ClickSlot(int index) const { View(index)->GetObject()->GetComponent<Button>()->onClick.Invoke(); }
    // Popup visibility is read from the CanvasGroup, the object CanvasGroupVisibility is given to
    // work on, and not from the popup's active flag.
    bool IsInfoShown() const { return Find("Info")->GetComponent<CanvasGroup>()->IsInteractable(); }
    /// Steps the frame in which the first slot's unlock has run that long.
    void StepAt(double elapsed) {
        const TimeSpan frame = TimeSpan::FromSeconds(TestGame::frameSeconds);
        // The step itself moves the clock on by one frame, so the clock is set a frame early.
        // StepAt(3600) thus runs a frame that sees exactly 3600 seconds elapsed.
        game.clock->SetLocalNow(SlotAt(0)->StartUnlockTime() + TimeSpan::FromSeconds(elapsed) - frame);
        game.Step();
    }

    static Ref<CurrencySO> Gems() {
        return CurrencyManager::Instance()->GetCurrencySO(CurrencyType::Premium);
    }

    Ref<SceneObject> root;
};

}  // namespace

TEST_F(PackDockScreensTest, ASlotViewShowsItsStateAndItsPackAndPricesTheRestOfAnUnlockRoundedUp) {
    ShowDock();
    EXPECT_THAT(Containers(0), testing::ElementsAre("EmptyBox"));
    EXPECT_FALSE(View(0)->GetObject()->GetComponent<Button>()->IsInteractable());

    Dock()->TryToAddPack(Pack("wood"));
    EXPECT_THAT(Containers(0), testing::ElementsAre("Waiting"));
    EXPECT_EQ(ViewText(0, "Name"), "Wood Pack");
    EXPECT_EQ(ViewText(0, "Duration"), "1h ");
    EXPECT_EQ(View(0)->GetObject()->Find("Picture")->GetComponent<Image>()->GetSprite(),
              ItemSOHelper::GetThumbnailImage(*Pack("wood")));

    Dock()->StartUnlock(SlotAt(0), true);
    Advance(3400);
    game.Step();
    EXPECT_THAT(Containers(0), testing::ElementsAre("Running"));
    // Just under 200 of the 3600 seconds are left. At a gem for 180 seconds, which is 20 for the
    // full hour, that makes 1.11, rounded up to 2. The popup's gem button rounds the same rest to
    // 1, so the two prices must not be computed by one shared rounding.
    EXPECT_EQ(ViewText(0, "Price"), "2 <size=28><voffset=0><sprite name=gem>");

    // An update that changes no state leaves the view as it is.
    Dock()->UpdateSlotStates();
    EXPECT_THAT(Containers(0), testing::ElementsAre("Running"));

    // The frame in which the time is first over finishes the unlock.
    StepAt(3600);
    EXPECT_THAT(Containers(0), testing::ElementsAre("Running"));
    // The comparison is strict: at exactly 3600 seconds the unlock still runs, and a millisecond
    // more ends it.
    StepAt(3600.001);
    EXPECT_THAT(Containers(0), testing::ElementsAre("Ready"));
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocked);
}

TEST_F(PackDockScreensTest, AReplacedPackShowsItsOwnPictureNameAndTime) {
    ShowDock();
    Dock()->TryToAddPack(Pack("wood"));
    Dock()->TryToAddPack(Pack("stone"));

    // Both the old and the new pack are waiting to be unlocked, so the state stays the same. A
    // view that refreshed on state changes alone would keep showing wood.
    Dock()->ReplacePack(SlotAt(0), Pack("gold"));

    EXPECT_EQ(ViewText(0, "Name"), "Gold Pack");
    EXPECT_EQ(ViewText(0, "Duration"), "4h ");
    EXPECT_EQ(View(0)->GetObject()->Find("Picture")->GetComponent<Image>()->GetSprite(),
              ItemSOHelper::GetThumbnailImage(*Pack("gold")));
    // The neighbouring slot guards against a refresh that writes the new pack into the wrong view.
    EXPECT_EQ(ViewText(1, "Name"), "Stone Pack");
}

TEST_F(PackDockScreensTest, ClickingAnUnlockedSlotOpensItsPackAndThePopupLeavesItAlone) {
    ShowDock();
    const auto wood = Pack("wood");
    Dock()->TryToAddPack(wood);
    Dock()->UnlockNow(SlotAt(0));
    // Recording starts after the unlock and before the click, so the list holds just what the
    // click raises.
    const DockEvents events;

    ClickSlot(0);

    ASSERT_EQ(events.unpacked.size(), 1u);
    EXPECT_THAT(events.unpacked[0], testing::ElementsAre(wood));
    EXPECT_THAT(Containers(0), testing::ElementsAre("EmptyBox"));
    // The same click reaches a slot that is being emptied, and the popup must not open for it.
    EXPECT_FALSE(IsInfoShown());
}

TEST_F(PackDockScreensTest, ThePopupOffersWhatFitsTheSlotsStateAndTheTimeLeft) {
    ShowDock();
    // While nothing else is unlocking, the limit for opening by ad includes 7200 seconds: that
    // duration offers OpenNow, and 7201 offers Gem in its place.
    const struct {
        int seconds;
        std::vector<std::string> footer;
    } waiting[] = {{7200, {"StartUnlock", "OpenNow"}}, {7201, {"StartUnlock", "Gem"}}};
    for (const auto& [seconds, footer] : waiting) {
        // In the first round slot 0 is still empty, so ReplacePack has to fill an empty slot as
        // well as swap a pack.
        Dock()->ReplacePack(SlotAt(0), CopyOf("wood", seconds));
        ClickSlot(0);
        EXPECT_TRUE(IsInfoShown());
        EXPECT_EQ(Footer(), footer) << seconds;
        EXPECT_EQ(TextOf("Info/PackName"), "Wood Pack");
        Click("Info/Close");
        game.Step();
        EXPECT_FALSE(IsInfoShown());
    }

    Dock()->TryToAddPack(Pack("stone"));
    // Stone has gone to slot 1, as slot 0 was taken. The 7300 seconds put slot 0 just above the
    // 7200 limit, where an ad can take time off but not open the pack.
    Dock()->ReplacePack(SlotAt(0), CopyOf("wood", 7300));
    ClickSlot(0);
    Click("Info/StartUnlock");
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocking);
    game.Step();
    ClickSlot(1);
    // Slot 1 now waits behind the unlock in slot 0, so StartUnlock is gone. Its own 7200 seconds
    // still allow OpenNow, here beside Gem.
    EXPECT_EQ(Footer(), (std::vector<std::string>{"Gem", "OpenNow"}));
    Click("Info/Close");
    game.Step();

    ClickSlot(0);
    EXPECT_EQ(Footer(), (std::vector<std::string>{"Gem", "TakeTimeOff"}));
    // Raising the reward event stands in for a watched ad. It must cut at least the part above
    // 7200 seconds, and the open popup then has to swap TakeTimeOff for OpenNow without being
    // reopened.
    Find("Info/TakeTimeOff")->GetComponent<RVButtonBehavior>()->OnRewardGranted.Invoke({});
    game.Step();
    EXPECT_EQ(Footer(), (std::vector<std::string>{"Gem", "OpenNow"}));

    Find("Info/OpenNow")->GetComponent<RVButtonBehavior>()->OnRewardGranted.Invoke({});
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocked);
    game.Step();
    // Close was not pressed: the popup goes away by itself once its slot is unlocked.
    EXPECT_FALSE(IsInfoShown());
}

TEST_F(PackDockScreensTest, TheGemButtonChargesTheTimeLeftRoundedToEvenAndOnlyWhatThePlayerHas) {
    ShowDock();
    Dock()->TryToAddPack(CopyOf("wood", 3600));
    Dock()->StartUnlock(SlotAt(0), true);
    // At 180 seconds a gem, 200 gives 1.11 and so 1, 270 gives 1.5 and so 2, 450 gives 2.5 and so
    // 2, and 90 gives 0.5 and so 0. Rounding halves up would fail on 450 and 90.
    const struct {
        double left;
        int price;
    } cases[] = {{200, 1}, {270, 2}, {450, 2}, {90, 0}};
    for (const auto& [left, price] : cases) {
        // The clock is set before the click, and the price is read with no frame between, so the
        // time left is exactly the row's value.
        game.clock->SetLocalNow(SlotAt(0)->StartUnlockTime() + TimeSpan::FromSeconds(3600 - left));
        ClickSlot(0);
        EXPECT_EQ(Find("Info/Gem")->GetComponent<PackDockOpenByGemButton>()->Price(), price) << left;
        Click("Info/Close");
        game.Step();
    }

    game.clock->SetLocalNow(SlotAt(0)->StartUnlockTime() + TimeSpan::FromSeconds(3400));
    game.Step();
    ClickSlot(0);
    EXPECT_EQ(TextOf("Info/Gem/GemPrice"), "1 <size=28><voffset=0><sprite name=gem>");
    // The balance drops while the popup is already open, so the press itself has to check it. A
    // refusal leaves the unlock running and logs nothing.
    Gems()->SetValue(0);
    const EconomyEvents economy;
    Click("Info/Gem");
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocking);
    EXPECT_TRUE(economy.entries.empty());

    // The recorder is still listening here, and the single entry expected below shows that setting
    // a balance logs nothing of its own.
    Gems()->SetValue(5);
    Click("Info/Gem");
    EXPECT_EQ(SlotAt(0)->State(), State::Unlocked);
    EXPECT_EQ(Gems()->GetValue(), 4);
    EXPECT_THAT(economy.entries, testing::ElementsAre(EconomyEvents::Entry{EconomyEventCode::ConsumeResource,
                                                                           CurrencyType::Premium, 1,
                                                                           ResourceLocation::None, "dock"}));
}

TEST_F(PackDockScreensTest, AGemPriceNeverFallsBelowNothingNorRisesAboveTheWholeUnlock) {
    ShowDock();
    Dock()->TryToAddPack(CopyOf("wood", 3600));
    Dock()->StartUnlock(SlotAt(0), true);
    ClickSlot(0);
    const auto gem = Find("Info/Gem")->GetComponent<PackDockOpenByGemButton>();

    // A day before the start the rest would be 3600 + 86400 = 90000 seconds, or 500 gems. The
    // price stops at 20, the cost of the whole hour.
    Advance(-86400);
    gem->UpdateView();
    EXPECT_EQ(gem->Price(), 20);
    // The two moves add up to 3700 seconds after the start, 100 past the end, which would give a
    // negative price without the lower bound. No frame is stepped, so the dock does not finish the
    // unlock first.
    Advance(86400 + 3700);
    gem->UpdateView();
    EXPECT_EQ(gem->Price(), 0);
}

TEST_F(PackDockScreensTest, AnUnknownPackShowsAsUnavailableOffersNothingAndCanBeReplaced) {
    // The record has to be written before ShowDock spawns the manager, and its GUID belongs to no
    // pack of the dock.
    WriteRecord(R"({"gachaPackDockSlots": [
        {"gachaPackGUID": "retired-guid", "gachaPackUnlockedDuration": 90, "state": 2}]})");
    ShowDock();
    EXPECT_THAT(Containers(0), testing::ElementsAre("Unknown"));
    EXPECT_FALSE(View(0)->GetObject()->GetComponent<Button>()->IsInteractable());
    // The handler runs although the button is not interactable, so it is the popup itself that
    // must refuse a slot without a known pack.
    ClickSlot(0);
    EXPECT_FALSE(IsInfoShown());

    Quenloft::Events::GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI, {Pack("gold")});
    // Node0 stands for the unknown pack and Node1 for an empty slot. Neither has a picture, so
    // both images are switched off.
    EXPECT_FALSE(Find("Replace/Node0")->GetComponent<Image>()->IsEnabled());
    EXPECT_FALSE(Find("Replace/Node1")->GetComponent<Image>()->IsEnabled());
    // No node was clicked, so the popup must already have chosen slot 0 by itself.
    Click("Replace/ReplaceButton");

    EXPECT_THAT(Containers(0), testing::ElementsAre("Waiting"));
    EXPECT_EQ(ViewText(0, "Name"), "Gold Pack");
}

TEST_F(PackDockScreensTest, TheReplacePopupChoosesAReadySlotCollectsItAndBindsOnlyItsLatestShowing) {
    ShowDock();
    for (const char* pack : {"wood", "stone", "gold"}) {
        Dock()->TryToAddPack(Pack(pack));
    }
    Dock()->UnlockNow(SlotAt(1));
    const auto replace = Find("Replace")->GetComponent<PackDockReplaceUI>();
    int unlockedSelections = 0;
    replace->OnSelectUnlockedNode.Add({replace, [&unlockedSelections] { ++unlockedSelections; }});

    // Showing the popup twice without closing it would bind its nodes twice if the earlier
    // bindings were kept.
    for (int showing = 0; showing < 2; ++showing) {
        Quenloft::Events::GameEventHandler::Invoke(GachaPackDockEventCode::OnShowReplaceUI, {Pack("wood")});
    }
    // Slot 1 is the one unlocked slot and is chosen on showing, so collecting is offered where a
    // locked slot would offer replacing.
    EXPECT_TRUE(IsShown("Replace/CollectButton"));
    EXPECT_FALSE(IsShown("Replace/ReplaceButton"));

    Click("Replace/Node2");
    EXPECT_TRUE(IsShown("Replace/ReplaceButton"));
    // The showings may already have raised the event, so the count starts again just before the
    // unlock under test.
    unlockedSelections = 0;
    // Node2 is selected, so its unlock counts as selecting an unlocked node. A binding left from
    // the first showing would raise the count to 2.
    Dock()->UnlockNow(SlotAt(2));
    EXPECT_EQ(unlockedSelections, 1);

    const DockEvents events;
    // One press does two things in slot 2: it unpacks the gold pack and puts the offered wood pack
    // in its place.
    Click("Replace/CollectButton");
    ASSERT_EQ(events.unpacked.size(), 1u);
    EXPECT_EQ(events.unpacked[0][0], Pack("gold"));
    EXPECT_EQ(SlotAt(2)->GachaPack(), Pack("wood"));
    EXPECT_EQ(ViewText(2, "Name"), "Wood Pack");
}
