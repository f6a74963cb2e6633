/*
 * Exercises a popup that zooms its scale between 0 and 1 and switches its canvas group along with
 * it. Popup builds the object from a string of fields and records the four events as words, which
 * Heard hands over and clears. The tests cover a full show and hide, a show that interrupts a
 * hide, and a popup whose canvas group is not set.
 */
#include "presentation/animations/ZoomingVisibility.h"

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "presentation/PresentationGame.h"

using namespace Engine;

namespace {

class ZoomingVisibilityTest : public testing::Test, public Record {
protected:
    Ref<ZoomingVisibility> Popup(std::string_view fields = "canvasGroup: .") {
        // The tripled braces come out as one literal pair around the fields, so empty fields still
        // give a valid empty map.
        const auto popup = game.Spawn<ZoomingVisibility>(
            fmt::format("components: [CanvasGroup, ZoomingVisibility: {{{}}}]", fields));
        popup->GetOnStartShowEvent().Subscribe({this, [this] { heard += "showing "; }});
        popup->GetOnEndShowEvent().Subscribe({this, [this] { heard += "shown "; }});
        popup->GetOnStartHideEvent().Subscribe({this, [this] { heard += "hiding "; }});
        popup->GetOnEndHideEvent().Subscribe({this, [this] { heard += "hidden "; }});
        return popup;
    }

    static Ref<CanvasGroup> Group(Ref<ZoomingVisibility> popup) { return popup->GetComponent<CanvasGroup>(); }
    static float Scale(Ref<ZoomingVisibility> popup) { return popup->GetTransform()->LocalScale().x; }
    std::string Heard() { return std::exchange(heard, {}); }

    PresentationGame game;
    std::string heard;
};

}  // namespace

TEST_F(ZoomingVisibilityTest, GrowsOutOfNothingAndTurnsClearOnlyOnceShrunk) {
    const auto popup = Popup();
    EXPECT_EQ(Group(popup)->Alpha(), 0);
    EXPECT_FALSE(Group(popup)->BlocksRaycasts());
    EXPECT_EQ(Scale(popup), 1) << "waking leaves the scale alone";

    popup->Show();
    EXPECT_EQ(Group(popup)->Alpha(), 1);
    EXPECT_TRUE(Group(popup)->IsInteractable());
    // The scale drops to 0 within the call itself, before a frame has run, so the popup does not
    // flash at full size.
    EXPECT_EQ(Scale(popup), 0);
    game.Wait(0.1f);
    EXPECT_GT(Scale(popup), 0.3f);
    game.Wait(0.2f);
    EXPECT_EQ(Scale(popup), 1);
    EXPECT_EQ(Heard(), "showing shown ");

    popup->Hide();
    // Input is cut off at once, while the alpha stays at 1 until the shrinking is over; otherwise
    // the zoom out could not be seen.
    EXPECT_FALSE(Group(popup)->IsInteractable());
    game.Wait(0.1f);
    EXPECT_EQ(Group(popup)->Alpha(), 1);
    game.Wait(0.2f);
    EXPECT_EQ(Scale(popup), 0);
    EXPECT_EQ(Group(popup)->Alpha(), 0);
    EXPECT_EQ(Heard(), "hiding hidden ");
}

TEST_F(ZoomingVisibilityTest, ShowingAtOnceDuringAHideStopsIt) {
    // Shown by default, so that the hide has something to shrink.
    const auto popup = Popup("canvasGroup: ., showByDefault: true");
    popup->Hide();
    game.Wait(0.1f);
    Heard();

    popup->ShowImmediately();
    // Longer than the 0.3 seconds in which a hide ran to its end above, so a surviving hide would
    // have shrunk the popup or been heard.
    game.Wait(0.5f);
    EXPECT_EQ(Scale(popup), 1);
    EXPECT_EQ(Group(popup)->Alpha(), 1);
    EXPECT_EQ(Heard(), "showing shown ") << "the hide that was cut short never ends";
}

TEST_F(ZoomingVisibilityTest, WithoutACanvasGroupItDoesNothing) {
    // The object still has a CanvasGroup component, but the field does not point to it. That is
    // why the alpha stays at 1 here, where waking set it to 0 in the first test.
    const auto popup = Popup("");
    popup->Hide();
    popup->Show();
    game.Wait(0.5f);
    EXPECT_EQ(Scale(popup), 1);
    EXPECT_EQ(Group(popup)->Alpha(), 1);
    EXPECT_EQ(Heard(), "");
}
