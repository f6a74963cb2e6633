/*
 * Tests the one message popup that all callers share: its texts, its fades, how a button press
 * reaches listeners and what is cleared when it hides. MessageManager is static, so a test first
 * sets texts, listeners and content, then shows the popup and presses a button by name. Those
 * settings last for one popup, and the end of hiding drops them. Fades take time, so the tests
 * wait between steps and check what has been reported by then.
 */
#include "shell/ui/MessageManager.h"

#include <gmock/gmock.h>

#include "core/helpers/LocHelper.h"
#include "engine/routines/Time.h"
#include "engine/ui/layout/LayoutElement.h"
#include "shell/ShellGame.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;
using VantorGames::UI::MessageManager;

namespace {

class MessageManagerTest : public testing::Test {
protected:
    static Ref<SceneObject> Popup() { return MessageManager::CanvasGroup()->GetObject(); }
    // Invokes the button's click event directly, so raycasts and the interactable flag play no
    // part in whether the press arrives.
    static void Press(std::string_view button) {
        Popup()
            ->Find(std::string("Panel/Buttons/") + std::string(button))
            ->GetComponent<Button>()
            ->onClick.Invoke();
    }

    /// Listens for the popup about to be shown.
    void Listen(std::string name) {
        // The name is captured by value because the listener outlives this call. An entry reads,
        // for example, "first: no" for the negative button.
        MessageManager::AddOnButtonClicked({Popup(), [this, name](MessageManager::ClickedEventData data) {
                                                heard.push_back(name + (data.isPositive ? ": yes" : ": no"));
                                            }});
    }

    ShellGame game;
    std::vector<std::string> heard;
};

}  // namespace

TEST_F(MessageManagerTest, TitlesAndButtonsShowInCapitalsAndTheMessageAsWritten) {
    MessageManager::SetTitle("Zoë's crates");
    MessageManager::SetMessage("Keep them dry.");
    MessageManager::SetPositiveText("yes");
    MessageManager::SetNegativeText("not now");

    // The capitals must cover letters beyond ASCII as well: ë becomes Ë.
    EXPECT_EQ(MessageManager::Title(), "ZOË'S CRATES");
    EXPECT_EQ(MessageManager::Message(), "Keep them dry.");
    EXPECT_EQ(MessageManager::PositiveText(), "YES");
    EXPECT_EQ(MessageManager::NegativeText(), "NOT NOW");
}

TEST_F(MessageManagerTest, IsHiddenAndLetsTapsThroughUntilShown) {
    EXPECT_FALSE(Popup()->IsActive());
    EXPECT_FALSE(MessageManager::CanvasGroup()->BlocksRaycasts());

    // The arguments say, in order, whether to show the positive button, whether to show the
    // negative one, and whether a press hides the popup.
    MessageManager::Show(false, true, true);
    EXPECT_EQ(MessageManager::Canvas()->SortingOrder(), 32767);
    EXPECT_TRUE(Popup()->IsActive());
    EXPECT_TRUE(MessageManager::CanvasGroup()->BlocksRaycasts());
    EXPECT_FALSE(Popup()->Find("Panel/Buttons/Positive")->IsActive());
    EXPECT_TRUE(Popup()->Find("Panel/Buttons/Negative")->IsActive());
}

TEST_F(MessageManagerTest, WithAutoHideAPressIsReportedOnceTheFadeEndsEvenWhileTheGameIsFrozen) {
    // A time scale of 0 stops scaled time, so the fades have to run on unscaled time to finish at
    // all.
    Time::SetScale(0);
    MessageManager::SetTitle("First");
    Listen("first");
    MessageManager::Show(true, true, true);
    game.Wait(0.6f);
    EXPECT_EQ(MessageManager::CanvasGroup()->Alpha(), 1);

    Press("Negative");
    // Interaction ends with the press itself, well before the fade is over.
    EXPECT_FALSE(MessageManager::CanvasGroup()->IsInteractable());
    game.Wait(0.45f);
    EXPECT_THAT(heard, IsEmpty());
    // Nothing was reported after 0.45 s, but by 0.55 s it is, which places the end of the fade
    // between the two.
    game.Wait(0.1f);
    EXPECT_THAT(heard, ElementsAre("first: no"));
    EXPECT_FALSE(Popup()->IsActive());
    EXPECT_EQ(MessageManager::Title(), "");

    // The first popup's listener is gone; one added while hearing of a press stays for the next popup.
    MessageManager::AddOnButtonClicked({Popup(), [this](MessageManager::ClickedEventData) {
                                            // Runs while a press is still being reported. The
                                            // finished popup must drop its old listeners without
                                            // taking along the one added here, and must not hide
                                            // the popup being shown here.
                                            Listen("third");
                                            MessageManager::Show(true, false, true);
                                        }});
    MessageManager::Show(true, false, true);
    Press("Positive");
    game.Wait(0.6f);
    Press("Positive");
    game.Wait(0.6f);
    EXPECT_THAT(heard, ElementsAre("first: no", "third: yes"));
}

TEST_F(MessageManagerTest, WithoutAutoHideEachPressIsReportedAtOnceAndThePopupStaysUntilHidden) {
    Listen("popup");
    MessageManager::Show(true, true, false);
    // Without auto-hide the listener stays registered after a press, so the second press is heard
    // too.
    Press("Positive");
    Press("Negative");
    game.Wait(1);
    EXPECT_THAT(heard, ElementsAre("popup: yes", "popup: no"));
    EXPECT_EQ(MessageManager::CanvasGroup()->Alpha(), 1);

    int hidden = 0;
    MessageManager::Hide({Popup(), [&] { ++hidden; }});
    game.Wait(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(Popup()->IsActive());

    MessageManager::Show(true, true, false);
    // Hiding has dropped the listener, so this press adds nothing to heard.
    Press("Positive");
    EXPECT_THAT(heard, ElementsAre("popup: yes", "popup: no"));
}

TEST_F(MessageManagerTest, CustomContentSitsBelowTheMessageUntilThePopupHides) {
    game.Write("templates/stars.yaml", "rect: {size: [300, 120]}");
    const auto stars = Content::Load<SceneObject>("stars")->GetRectTransform();
    MessageManager::AddCustomContent(stars);
    // Adding the same content again has no effect: the count of 2 below is the message and one set
    // of stars.
    MessageManager::AddCustomContent(stars);
    MessageManager::SetMessageTextSize(20);
    MessageManager::SetPositiveText("later");
    MessageManager::Show(true, false, false);
    game.Step();

    const auto content = Popup()->Find("Panel/Content");
    ASSERT_EQ(content->ChildCount(), 2);
    // The height of the content, 120, becomes its minimum in the layout, which keeps room for it
    // below the message.
    EXPECT_EQ(content->Child(1)->GetComponent<LayoutElement>()->MinSize().y, 120);

    MessageManager::ResetPropertiesToDefault();
    EXPECT_EQ(MessageManager::PositiveText(), "OKAY");
    EXPECT_EQ(MessageManager::NegativeText(), "NO THANKS");
    EXPECT_EQ(MessageManager::MessageTextSize(), 50);

    // Set away from the default again, so that the 50 seen at the end must come from the hide and
    // not from the reset above.
    MessageManager::SetMessageTextSize(20);
    MessageManager::Hide(nullptr);
    game.Wait(1);
    EXPECT_EQ(content->ChildCount(), 1);
    EXPECT_EQ(MessageManager::MessageTextSize(), 50);
}

TEST_F(MessageManagerTest, APopupShownWhileTheLastOneFadesOutLeavesThatOnesEndToThatOne) {
    game.Write("templates/stars.yaml", "rect: {size: [300, 120]}");
    Listen("first");
    MessageManager::AddCustomContent(Content::Load<SceneObject>("stars")->GetRectTransform());
    MessageManager::Show(true, true, false);
    game.Wait(0.6f);
    int hidden = 0;
    // This form of Hide carries an answer of its own: the listener hears a negative press although
    // no button was touched.
    MessageManager::Hide({.isPositive = false}, {Popup(), [&] { ++hidden; }});
    game.Wait(0.2f);

    // Added while the first popup is still fading, 0.2 s into its fade, so it must be kept for the
    // second and not hear the first one's answer.
    Listen("second");
    MessageManager::SetTitle("Second");
    MessageManager::Show(true, false, true);
    // Showing the second popup completes the first one at once: its answer and its hide callback
    // have both come before Show returns.
    EXPECT_THAT(heard, ElementsAre("first: no"));
    EXPECT_EQ(hidden, 1);
    // Waits beyond the point where the first fade would have ended; had it kept running, it would
    // have hidden the second popup and cleared its title.
    game.Wait(0.6f);
    EXPECT_TRUE(Popup()->IsActive());
    EXPECT_EQ(MessageManager::Title(), "SECOND");
    EXPECT_EQ(Popup()->Find("Panel/Content")->ChildCount(), 1);

    Press("Positive");
    game.Wait(0.6f);
    EXPECT_THAT(heard, ElementsAre("first: no", "second: yes"));
    EXPECT_EQ(hidden, 1);
}
