/*
 * Checks the components that show and hide a panel, by fading a CanvasGroup or by sliding a
 * RectTransform, and the smaller parts around them. Both kinds share one interface with four
 * events, for the start and end of showing and hiding. The fixture writes each event it hears into
 * a string, so a test can compare the whole sequence, silences included. The two differ in what
 * they announce when turned back half way: a fade announces the new start, a slide just its end.
 */
#include <gtest/gtest.h>

#include "core/RegisterTypes.h"
#include "core/gui/AnimationConfig.h"
#include "core/gui/CanvasGroupVisibility.h"
#include "core/gui/CanvasSortOrderUpdater.h"
#include "core/gui/ComposeCanvasElementVisibilityController.h"
#include "core/gui/RectTransformTween.h"
#include "engine/routines/Time.h"
#include "engine/ui/Canvas.h"
#include "support/TestGame.h"

using namespace Engine;
using VantorGames::IUIVisibilityController;

namespace {

// Being a Record lets the fixture be the owner in the subscriptions below.
class VisibilityTest : public testing::Test, public Record {
protected:
    // Subscribes after the panel has been spawned, so whatever it announced while spawning is not
    // heard.
    void Watch(IUIVisibilityController& panel) {
        panel.GetOnStartShowEvent().Subscribe({this, [this] { heard += "showing "; }});
        panel.GetOnEndShowEvent().Subscribe({this, [this] { heard += "shown "; }});
        panel.GetOnStartHideEvent().Subscribe({this, [this] { heard += "hiding "; }});
        panel.GetOnEndHideEvent().Subscribe({this, [this] { heard += "hidden "; }});
    }

    // Empties the string as it reads it, so each check covers just the events since the last one.
    std::string Heard() { return std::exchange(heard, {}); }

    Ref<CanvasGroupVisibility> Fading(const std::string& fields) {
        const auto panel = game.Spawn<CanvasGroupVisibility>(
            "components: [CanvasGroup, CanvasGroupVisibility: {" + fields + "}]");
        Watch(*panel);
        return panel;
    }

    // Hidden lies at a height of 90 and shown at 0, so the height alone tells how far a slide has
    // come.
    Ref<RectTransformTween> Sliding(const std::string& fields = "") {
        const auto panel = game.Spawn<RectTransformTween>(
            "{rect: {}, components: [RectTransformTween: {container: ., hidePosition: [0, 90], " + fields +
            "}]}");
        Watch(*panel);
        return panel;
    }

    static float Height(Ref<Component> panel) { return panel->GetRectTransform()->AnchoredPosition().y; }

    TestGame game{&Core::RegisterTypes};
    std::string heard;
};

}  // namespace

TEST_F(VisibilityTest, AnEventRelaysToAnotherOnceForEachSubscriptionLeft) {
    SubscriptionEvent source;
    {
        SubscriptionEvent relay;
        relay.Subscribe({this, [this] { heard += "relayed "; }});
        // Subscribed twice and removed once, the relay is still called once. When the block ends
        // the relay is destroyed, and the source must then no longer call it.
        source.Subscribe({&relay, &SubscriptionEvent::Invoke});
        source.Subscribe({&relay, &SubscriptionEvent::Invoke});
        source.Unsubscribe({&relay, &SubscriptionEvent::Invoke});
        source.Invoke();
    }
    source.Invoke();
    EXPECT_EQ(Heard(), "relayed ");
}

TEST_F(VisibilityTest, AnInterruptedFadeTurnsBackAndNeverEnds) {
    const auto panel = Fading("canvasGroup: .");
    const auto group = panel->GetComponent<CanvasGroup>();
    EXPECT_EQ(group->Alpha(), 0);
    EXPECT_FALSE(group->BlocksRaycasts());

    panel->Show();
    // Input is accepted from the start of a fade in, and refused from the start of a fade out,
    // whatever the alpha is at that moment.
    EXPECT_TRUE(group->BlocksRaycasts() && group->IsInteractable());
    game.Wait(0.25f);
    const float reached = group->Alpha();
    EXPECT_NEAR(reached, 0.75f, 0.05f);

    panel->Hide();
    EXPECT_FALSE(group->BlocksRaycasts() || group->IsInteractable());
    game.Step();
    // One frame later the alpha is still close to where it was, so the way back starts there and
    // not at 1.
    EXPECT_NEAR(group->Alpha(), reached, 0.06f);
    game.Wait(0.6f);
    EXPECT_EQ(group->Alpha(), 0);
    // There is no "shown" in between: the fade in was cut short, so its end must not be announced.
    EXPECT_EQ(Heard(), "showing hiding hidden ");

    panel->ShowImmediately();
    // Even an immediate show announces nothing inside the call. Its events come with the next
    // frame.
    EXPECT_EQ(Heard(), "");
    game.Step();
    EXPECT_EQ(group->Alpha(), 1);
    EXPECT_EQ(Heard(), "showing shown ");
}

// With the time scale at 0 a fade advances only if it is independent of it. The last case is
// independent but has no group set, so there is nothing to fade: its end never comes, and the
// group on the object keeps its alpha of 1.
TEST_F(VisibilityTest, OnlyAnIndependentFadeWithAGroupEndsWhileTheGameIsFrozen) {
    const struct {
        const char* fields;
        bool ends;
    } cases[] = {
        {"canvasGroup: ., showByDefault: true, isIndependentUpdate: true", true},
        {"canvasGroup: ., showByDefault: true", false},
        {"isIndependentUpdate: true", false},
    };
    Time::SetScale(0);
    for (const auto& [fields, ends] : cases) {
        const auto panel = Fading(fields);
        panel->Hide();
        game.Wait(1);
        EXPECT_EQ(Heard().ends_with("hidden "), ends) << fields;
        EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), ends ? 0 : 1) << fields;
    }
}

TEST_F(VisibilityTest, ASlideIsEvenAndTurnsBackWhereItIs) {
    const auto panel = Sliding();
    EXPECT_EQ(Height(panel), 90);

    panel->Show();
    EXPECT_EQ(Heard(), "showing ");
    // Nine frames are 0.15 seconds and cover half of the 90, so the whole way takes 0.3.
    game.Step(9);
    EXPECT_NEAR(Height(panel), 45, 0.01f);

    panel->Hide();
    // From half way the return takes about nine frames too. Checking after eight and after ten
    // leaves room for float error. No "hiding" is heard, since the slide never reached its shown
    // end.
    game.Step(8);
    EXPECT_EQ(Heard(), "");
    game.Step(2);
    EXPECT_EQ(Heard(), "hidden ");
    EXPECT_EQ(Height(panel), 90);

    panel->Show();
    // Puts the panel back at once and drops the running slide. Neither that slide's end nor an end
    // of hiding is announced.
    panel->HideImmediately();
    game.Wait(1);
    EXPECT_EQ(Heard(), "showing ");
    EXPECT_EQ(Height(panel), 90);
}

// The panel already stands at its target, so there is no way to go and just the end is announced.
TEST_F(VisibilityTest, ShowingAShownSlideAnnouncesNoHiding) {
    Sliding("showByDefault: true")->Show();
    game.Step();
    EXPECT_EQ(Heard(), "shown ");
}

// No time has to pass for a duration of 0, so the stopped clock does not matter, but a frame is
// still needed.
TEST_F(VisibilityTest, ASlideOfNoLengthEndsEvenWhileTheGameIsFrozen) {
    const auto panel = Sliding("showByDefault: true, transitionDuration: 0");
    Time::SetScale(0);
    panel->Hide();
    game.Step();
    EXPECT_EQ(Heard(), "hiding hidden ");
    EXPECT_EQ(Height(panel), 90);
}

TEST_F(VisibilityTest, AListenerMayTurnAPanelRoundOrDestroyIt) {
    // These are factories and not panels, since each case below adds its own listener and the last
    // destroys its panel.
    const std::function<Ref<IUIVisibilityController>()> kinds[] = {
        [&] { return Fading("canvasGroup: ."); },
        [&] { return Fading("canvasGroup: ., animationTime: 0"); },
        [&] { return Sliding(); },
    };
    const auto show = [&](Ref<IUIVisibilityController> panel) {
        panel->Show();
        // Two seconds leave room for a show and for the hide that a listener may start.
        game.Wait(2);
        return Heard();
    };
    for (const auto& make : kinds) {
        const auto early = make();
        early->GetOnStartShowEvent().Subscribe({early, &IUIVisibilityController::Hide});
        const std::string turnedEarly = show(early);
        // The kinds differ in whether they announce "hiding" here, so the check covers just the
        // common rule: the panel ends hidden and is never announced as shown.
        EXPECT_TRUE(turnedEarly.ends_with("hidden ") && turnedEarly.find("shown") == std::string::npos)
            << turnedEarly;

        const auto late = make();
        late->GetOnEndShowEvent().Subscribe({late, &IUIVisibilityController::Hide});
        EXPECT_EQ(show(late), "showing shown hiding hidden ");

        const auto doomed = make();
        // The listener destroys the object while the panel is inside its own Show. The fixture
        // subscribed first and so notes "showing"; nothing may follow it.
        doomed->GetOnStartShowEvent().Subscribe(
            {doomed, [doomed] { DestroyNow(doomed.As<Component>()->GetObject()); }});
        EXPECT_EQ(show(doomed), "showing ");
    }
}

TEST_F(VisibilityTest, AnAnimationConfigUsesItsCurveOnlyWithTheCustomEase) {
    // The curve ends on 2 instead of the usual 1, so reading 2 proves that the authored keys are
    // used.
    const auto custom =
        game.Author<AnimationConfig>("custom", "AnimationConfig: {ease: Custom, curve: [[0, 0], [1, 2]]}");
    EXPECT_TRUE(custom->IsUseCustomEasing());
    EXPECT_EQ(custom->Curve().Evaluate(1), 2);
    EXPECT_FALSE(
        game.Author<AnimationConfig>("plain", "AnimationConfig: {duration: 2}")->IsUseCustomEasing());
}

// Of the four entries, Bare has no controller and one is null. The panel's own object gives the
// slide and the fade, the composing controller itself not counted, and Doomed gives the third.
TEST_F(VisibilityTest, AComposedPanelDrivesTheControllersThatItFirstFound) {
    const auto panel = game.Spawn<ComposeCanvasElementVisibilityController>(R"(
        rect: {}
        components:
          - ComposeCanvasElementVisibilityController: {visibilityControllers: [Bare, ~, ., Doomed]}
          - RectTransformTween: {container: ., hidePosition: [0, 90]}
          - CanvasGroup
          - CanvasGroupVisibility: {canvasGroup: .}
        children:
          - name: Bare
          - {name: Doomed, components: [CanvasGroupVisibility]})");
    // The events are those of the first controller found, the slide, and the same object rather
    // than a copy.
    EXPECT_EQ(&panel->GetOnEndHideEvent(), &panel->GetComponent<RectTransformTween>()->onEndHide);

    // The list is not gathered again: it keeps 3 entries after one controller is destroyed, and
    // does not take in the one added here. The destroyed one must be passed over when showing.
    DestroyNow(panel->GetObject()->Find("Doomed"));
    panel->GetObject()->AddComponent<CanvasGroupVisibility>();
    panel->ShowImmediately();
    game.Step();
    EXPECT_EQ(panel->UiVisibilityControllers().size(), 3u);
    EXPECT_EQ(Height(panel), 0);
    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 1);

    // Without controllers, showing does nothing, but there is no first one to lend its events, so
    // asking for them throws.
    const auto empty = SceneObject::Create("Empty")->AddComponent<ComposeCanvasElementVisibilityController>();
    empty->Show();
    EXPECT_THROW(empty->GetOnStartShowEvent(), EmptyReference);
}

TEST_F(VisibilityTest, ASortOrderIsAppliedOnActivationAndItsUpdaterGoes) {
    const auto canvas = game.Spawn<Canvas>(
        "{active: false, rect: {}, components: [Canvas, CanvasSortOrderUpdater: {sortOrder: 7}]}");
    // Without a Canvas there is no order to set, yet the updater removes itself all the same.
    const auto withoutCanvas = game.Spawn("components: [CanvasSortOrderUpdater]");
    game.Step();
    // A frame has passed, but the object is inactive, so the updater must still be waiting.
    EXPECT_FALSE(canvas->OverridesSorting());
    EXPECT_FALSE(withoutCanvas->GetComponent<CanvasSortOrderUpdater>());

    canvas->GetObject()->SetActive(true);
    game.Step();
    EXPECT_TRUE(canvas->OverridesSorting());
    EXPECT_EQ(canvas->SortingOrder(), 7);
    EXPECT_FALSE(canvas->GetComponent<CanvasSortOrderUpdater>());
}
