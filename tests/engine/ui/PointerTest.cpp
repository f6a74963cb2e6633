/*
 * Plays pointer gestures against a small canvas and compares the exact sequence of handler calls,
 * written as words such as Row.down. Probe components append each call they receive to one shared
 * list, and Heard joins that list into a string and empties it, so each check covers only what
 * happened since the last one. Order is part of what is tested: who is told first, what a drag
 * cancels, and what follows once a handler is disabled, destroyed or throws. React lets a test run
 * code inside a chosen call.
 */
#include "engine/ui/Pointer.h"

#include <fmt/ranges.h>

#include "CanvasFixture.h"
#include "engine/base/Static.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "support/LogWatch.h"

using namespace Engine;

namespace {

// Shared by the probes on all objects, so that calls to different objects keep their order
// relative to each other.
Static<std::vector<std::string>> heard;

/// Notes what it hears, and may react to one of those calls.
class Probe : public Component {
public:
    // Compared with the bare call, without the object's name but with any number in it, as in
    // begin20. While it is empty it matches no call, so the empty reaction is never run.
    std::string trigger;
    std::function<void()> reaction;

protected:
    void Note(const std::string& call) {
        // The call is recorded before the reaction runs, so it is still heard when the reaction
        // throws or destroys the object.
        heard->push_back(Name() + "." + call);
        if (call == trigger) {
            reaction();
        }
    }
};

class PressProbe : public Probe,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler {
    void OnPointerDown(const PointerEventData&) override { Note("down"); }
    void OnPointerUp(const PointerEventData&) override { Note("up"); }
    void OnPointerClick(const PointerEventData&) override { Note("click"); }
};

class DragProbe : public Probe,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IEndDragHandler,
                  public IScrollHandler {
public:
    // When false, the drag begins at the first movement, however small.
    bool hasThreshold = true;

private:
    bool HasDragThreshold() const override { return hasThreshold; }
    void OnDragPossible(const PointerEventData&) override { Note("possible"); }
    // The delta is part of the word, so a test sees how movement was shared out between calls as
    // well as their order.
    void OnBeginDrag(const PointerEventData& event) override { Note(fmt::format("begin{}", event.delta.y)); }
    void OnDrag(const PointerEventData& event) override { Note(fmt::format("drag{}", event.delta.y)); }
    void OnEndDrag(const PointerEventData&) override { Note("end"); }
    void OnScroll(const PointerEventData& event) override {
        Note(fmt::format("scroll{}", event.scrollDelta.y));
    }
};

class HoverProbe : public Probe, public IPointerEnterHandler, public IPointerExitHandler {
    void OnPointerEnter(const PointerEventData&) override { Note("enter"); }
    void OnPointerExit(const PointerEventData&) override { Note("exit"); }
};

// Samples the answer once a frame, from an object outside the canvas, as game code would.
class OverUiProbe : public Probe {
    void OnFrame() override { Note(Pointer::IsPointerOverUi() ? "over" : "off"); }
};

/// A list that can be dragged, with a button in it whose label takes the ray; and a button on its own.
class PointerTest : public CanvasFixture {
protected:
    // The probe types are registered through the base class, which is constructed before the body
    // runs, because the YAML below names them.
    PointerTest()
        : CanvasFixture(
              [](TypeRegistry& types) { types.Add<PressProbe, DragProbe, HoverProbe, OverUiProbe>(); }) {
        Overlay(R"({name: List, rect: {size: 400}, components: [Image, DragProbe], children: [
                      {name: Row, components: [PressProbe], children: [{name: Label, components: [Image]}]}]},
                   {name: Button, rect: bottom-left, components: [Image, PressProbe]})");
    }

    // Calling it and ignoring the result discards what has been heard so far.
    static std::string Heard() { return fmt::format("{}", fmt::join(std::exchange(*heard, {}), " ")); }

    void React(std::string_view path, std::string trigger, std::function<void()> reaction) {
        The<Probe>(path)->trigger = std::move(trigger);
        The<Probe>(path)->reaction = std::move(reaction);
    }

    const Vector2 row{500, 500};
    const Vector2 button{50, 50};
    const Vector2 nowhere{900, 900};
};

TEST_F(PointerTest, AClickNeedsPressAndReleaseOverTheSameHandler) {
    game.Press(row);
    // Five units are too few to start a drag, so the click survives. The list is told that a drag
    // is possible as soon as the press lands.
    game.MoveTo(row + Vector2(0, 5));
    game.Release();
    EXPECT_EQ(Heard(), "Row.down List.possible Row.up Row.click");

    game.Press(button);
    game.MoveTo(row);
    game.Release();
    EXPECT_EQ(Heard(), "Button.down Button.up");

    game.Press(button);
    game.MoveTo(nowhere);
    // Leaving does not give up the press: only where the pointer is at release decides about the
    // click.
    game.MoveTo(button);
    game.Release();
    EXPECT_EQ(Heard(), "Button.down Button.up Button.click");

    game.Press(nowhere);
    game.MoveTo(button);
    game.Release();
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerTest, ADragTakesThePressOverAndCancelsTheClick) {
    game.Press(row);
    Heard();
    // The pointer moves 8 a frame. The first 8 stay under the threshold; at 16 the drag begins and
    // reports the whole distance so far, so nothing is lost, and the last frame adds 8.
    game.MoveTo(row + Vector2(0, 24), 3);
    // Frames without movement must not produce drag calls.
    game.Step(2);
    game.MoveTo(row);
    game.Release();
    EXPECT_EQ(Heard(), "Row.up List.begin16 List.drag16 List.drag8 List.drag-24 List.end");

    The<DragProbe>("List")->hasThreshold = false;
    // Now one object handles both press and drag. Its press is not taken away when the drag
    // begins, so up comes at release, yet there is still no click.
    root->Find("List")->AddComponent<PressProbe>();
    game.Press({350, 350});
    game.MoveTo({350, 351});
    game.Release();
    EXPECT_EQ(Heard(), "List.down List.possible List.begin1 List.drag1 List.up List.end");
}

TEST_F(PointerTest, AWholeGestureFitsInOneFrame) {
    // The events are queued and handled together in one step, as happens when a tap is shorter
    // than a frame.
    Input::Post({InputEvent::Kind::PointerDown, button});
    Input::Post({InputEvent::Kind::PointerUp, button});
    game.Step();
    EXPECT_EQ(Heard(), "Button.down Button.up Button.click");

    Input::Post({InputEvent::Kind::PointerDown, row});
    Input::Post({InputEvent::Kind::PointerMove, row + Vector2(0, 20)});
    // The release carries a position of its own. Begin and drag both report 40, so the movement to
    // 20 and the rest up to the release arrive as one.
    Input::Post({InputEvent::Kind::PointerUp, row + Vector2(0, 40)});
    game.Step();
    EXPECT_EQ(Heard(), "Row.down List.possible Row.up List.begin40 List.drag40 List.end");
}

TEST_F(PointerTest, AGraphicInFrontBlocksAndADisabledHandlerIsPassedOver) {
    // The cover has no handlers and neither has its parent, so it takes the ray and nobody hears
    // the tap.
    const auto cover = SceneObject::CreateRect("Cover", root)->AddComponent<Image>();
    game.Tap(row);
    EXPECT_EQ(Heard(), "");

    cover->SetRaycastTarget(false);
    root->AddComponent<PressProbe>();
    root->SetName("Root");
    // The press passes over the disabled Row and climbs to Root, while the drag still finds the
    // List. The two handlers are looked for separately.
    The<Probe>("List/Row")->SetEnabled(false);
    game.Tap(row);
    EXPECT_EQ(Heard(), "Root.down List.possible Root.up Root.click");
}

TEST_F(PointerTest, AHandlerThatGoesAwayHearsNoMoreOfTheGesture) {
    game.Press(row);
    game.MoveTo(row + Vector2(0, 20));
    Heard();
    root->Find("List")->SetActive(false);
    game.Step();
    // Coming back does not resume the gesture: the drag was dropped while the list was inactive,
    // and even its end goes unreported.
    root->Find("List")->SetActive(true);
    game.MoveTo(row);
    game.Release();
    EXPECT_EQ(Heard(), "");

    // The list disappears inside its own begin call, so the drag call that would follow at once
    // must not be made.
    React("List", "begin20", [this] { DestroyNow(root->Find("List")); });
    game.Press(row);
    game.MoveTo(row + Vector2(0, 20));
    game.Release();
    EXPECT_EQ(Heard(), "Row.down List.possible Row.up List.begin20");

    // The whole canvas goes between up and click, and the click is dropped.
    React("Button", "up", [this] { DestroyNow(root); });
    game.Tap(button);
    EXPECT_EQ(Heard(), "Button.down Button.up");
}

TEST_F(PointerTest, AHandlerThatThrowsIsLoggedAndTheGestureGoesOn) {
    React("Button", "down", [] { throw std::runtime_error("jammed"); });
    game.Tap(button);
    EXPECT_TRUE(LogWatch::TakeError("jammed"));
    // Down is heard although it threw, and up and click still follow.
    EXPECT_EQ(Heard(), "Button.down Button.up Button.click");
}

TEST_F(PointerTest, EnterExitAndTheWheelReachTheObjectsAboveTheHit) {
    root->Find("List")->AddComponent<HoverProbe>();
    root->Find("List/Row")->AddComponent<HoverProbe>();

    game.MoveTo(row);
    Input::Post({InputEvent::Kind::Scroll, {0, -2}});
    game.Step();
    // This point is on the list but outside the row. Only Row hears an exit, because the list is
    // still under the pointer.
    game.MoveTo({350, 350});
    game.MoveTo(nowhere);
    EXPECT_EQ(Heard(), "Row.enter List.enter List.scroll-2 Row.exit List.exit");
}

TEST_F(PointerTest, IsOverUiInTheFrameOfAPressThatClosesWhatItMet) {
    SceneObject::Create("Game")->AddComponent<OverUiProbe>();
    // The button vanishes during the press, before the probe's frame call. The answer must still
    // be over for that frame, or the game would act on the same press; one frame later it is off.
    React("Button", "down", [this] { root->Find("Button")->SetActive(false); });

    game.MoveTo(nowhere);
    game.Press(button);
    game.Step();
    game.MoveTo(row);
    EXPECT_EQ(Heard(), "Game.off Button.down Game.over Game.off Game.over");
}

}  // namespace
