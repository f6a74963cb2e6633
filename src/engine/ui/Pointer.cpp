/*
 * Turns the frame's input events into calls on the handlers of scene objects. Every path starts
 * with Hover, which finds the topmost graphic and reports what was entered and left; Press, Drag
 * and Release then work on its result. A press picks its takers once, and they stay the same until
 * the release wherever the pointer goes, unless they are switched off or a drag takes over. One
 * event object in the shared state carries positions and flags from call to call, so the order in
 * which its fields are set matters to the handlers.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/base/Static.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/routines/Time.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/Graphic.h"

namespace Engine::Pointer {
namespace {

using Kind = InputEvent::Kind;

/// Of the screen's height, so that it is the same distance under the finger on a dense screen.
constexpr float dragThresholdFraction = 1.0f / 96;
constexpr float smallestDragThreshold = 4;

/// Who has a stake in the press that is being held.
struct Gesture {
    // Each of the three is looked up separately, so a button inside a scrolling list can take the
    // press while the list takes the drag.
    Ref<SceneObject> pressTaker;
    Ref<SceneObject> clickTaker;
    Ref<SceneObject> dragTaker;
    // Where the last reported drag ended. It stays at the press until a drag begins.
    Vector2 lastDragPosition;
};

struct State {
    PointerEventData event;
    Gesture gesture;
    /// The hovered object and all above it, innermost first.
    std::vector<Ref<SceneObject>> entered;

    /// The last frame with a press or a release, and whether one of them met a graphic.
    long buttonFrame = -1;
    bool wasButtonOverUi = false;
};

Static<State> state;

template <class Handler>
bool Handles(Ref<SceneObject> object) {
    return !HandlersOn<Handler>(object).empty();
}

bool TakesPresses(Ref<SceneObject> object) {
    return Handles<IPointerDownHandler>(object) || Handles<IPointerUpHandler>(object) ||
           Handles<IPointerClickHandler>(object);
}

/// Whoever was switched off is out of the gesture for good, so that it never hears the second half of one.
void DropDisabledTakers() {
    Gesture& gesture = state->gesture;
    if (!TakesPresses(gesture.pressTaker)) {
        gesture.pressTaker = nullptr;
    }
    if (!Handles<IPointerClickHandler>(gesture.clickTaker)) {
        gesture.clickTaker = nullptr;
    }
    if (!Handles<IDragHandler>(gesture.dragTaker)) {
        gesture.dragTaker = nullptr;
    }
}

void Hover(Vector2 position) {
    PointerEventData& event = state->event;
    const Ref<Graphic> hit = Canvases::Raycast(position);
    event.position = position;
    event.hovered = hit ? hit->GetObject() : nullptr;

    std::vector<Ref<SceneObject>> now;
    for (Ref<SceneObject> object = event.hovered; object; object = object->Parent()) {
        now.push_back(object);
    }

    // The new chain is stored before any handler runs, and both loops go over local copies.
    const std::vector<Ref<SceneObject>> before = std::exchange(state->entered, now);
    for (const Ref<SceneObject> object : before) {
        // Ancestors common to both chains hear nothing: moving between two children of a panel
        // does not leave and re-enter the panel.
        if (std::ranges::find(now, object) == now.end()) {
            Send(object, &IPointerExitHandler::OnPointerExit, event);
        }
    }
    for (const Ref<SceneObject> object : now) {
        if (std::ranges::find(before, object) == before.end()) {
            Send(object, &IPointerEnterHandler::OnPointerEnter, event);
        }
    }
}

void NoteButton() {
    const bool isSameFrame = std::exchange(state->buttonFrame, Time::FrameCount()) == Time::FrameCount();
    // Within a frame one meeting with a graphic is enough, whatever a later press or release hits;
    // the first button event of a new frame starts afresh.
    state->wasButtonOverUi = (isSameFrame && state->wasButtonOverUi) || state->event.hovered;
}

void Press(Vector2 position) {
    // Must come first: the takers below are derived from what is hovered at the press.
    Hover(position);
    NoteButton();

    PointerEventData& event = state->event;
    event.pressPosition = position;
    event.pressed = event.hovered;

    Gesture& gesture = state->gesture;
    gesture = {.pressTaker = event.pressed,
               .clickTaker = FindHandler<IPointerClickHandler>(event.pressed),
               .dragTaker = FindHandler<IDragHandler>(event.pressed),
               .lastDragPosition = position};
    // Climbs to the nearest object with any of the three press handlers, or ends at null above the
    // root.
    while (gesture.pressTaker && !TakesPresses(gesture.pressTaker)) {
        gesture.pressTaker = gesture.pressTaker->Parent();
    }

    Send(gesture.pressTaker, &IPointerDownHandler::OnPointerDown, event);
    Send(gesture.dragTaker, &IDragHandler::OnDragPossible, event);
}

bool IsPastThreshold() {
    const auto handlers = HandlersOn<IDragHandler>(state->gesture.dragTaker);
    // A single handler that wants no threshold lifts it for the whole object.
    const bool hasThreshold =
        std::ranges::all_of(handlers, [](Ref<IDragHandler> handler) { return handler->HasDragThreshold(); });
    return !hasThreshold ||
           glm::distance(state->event.position, state->event.pressPosition) >= DragThreshold();
}

void BeginDrag() {
    Gesture& gesture = state->gesture;
    state->event.isDragging = true;
    // A press that turned into a drag is no longer a click, even if it is released over the same
    // object.
    gesture.clickTaker = nullptr;

    if (gesture.pressTaker != gesture.dragTaker) {
        // Its press ends here, and clearing it keeps Release from sending a second pointer up. If
        // one object takes both press and drag, it gets its pointer up at the release.
        Send(std::exchange(gesture.pressTaker, nullptr), &IPointerUpHandler::OnPointerUp, state->event);
    }
    Send(gesture.dragTaker, &IBeginDragHandler::OnBeginDrag, state->event);
}

void Drag() {
    PointerEventData& event = state->event;
    Gesture& gesture = state->gesture;
    const bool hasMoved = event.position != gesture.lastDragPosition;
    if (!gesture.dragTaker || !hasMoved || !(event.isDragging || IsPastThreshold())) {
        return;
    }

    // Moves below the threshold leave the last position alone, so the first delta makes up for
    // them: with a threshold of 20, a press at 100 and moves to 110 and 125 report 25 at once.
    event.delta = event.position - std::exchange(gesture.lastDragPosition, event.position);
    if (!event.isDragging) {
        BeginDrag();
    }
    Send(gesture.dragTaker, &IDragHandler::OnDrag, event);
    // Otherwise the event would carry this movement into calls that are not about dragging.
    event.delta = {};
}

void Release(Vector2 position) {
    Hover(position);
    NoteButton();
    // The release may bring a new position, so the last stretch is delivered, and a drag may even
    // begin, before the gesture ends.
    Drag();

    PointerEventData& event = state->event;
    // Taken out of the state first, so that handlers called below find no gesture in progress.
    const Gesture gesture = std::exchange(state->gesture, {});
    // Decided before the pointer up is sent, whose handler may change what is hovered or its
    // parents. The release must lead to the same click handler as the press did.
    const bool isClick = FindHandler<IPointerClickHandler>(event.hovered) == gesture.clickTaker;

    Send(gesture.pressTaker, &IPointerUpHandler::OnPointerUp, event);
    if (isClick) {
        Send(gesture.clickTaker, &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.isDragging) {
        Send(gesture.dragTaker, &IEndDragHandler::OnEndDrag, event);
    }
    // Cleared last, so that the handlers above still see what was pressed and whether it was
    // dragged.
    event.isDragging = false;
    event.pressed = nullptr;
}

void Scroll(Vector2 notches) {
    // A scroll event's own position holds the notches, so the place of the pointer has to come
    // from Input.
    Hover(Input::PointerPosition());

    // A copy, so that the scroll delta does not linger in the shared event.
    PointerEventData event = state->event;
    event.scrollDelta = notches;
    Send(FindHandler<IScrollHandler>(event.hovered), &IScrollHandler::OnScroll, event);
}

}  // namespace

bool IsPointerOverUi() {
    // The handlers may already have closed the panel that took the press, and a ray cast now would
    // go straight through to the world.
    if (state->buttonFrame == Time::FrameCount()) {
        return state->wasButtonOverUi;
    }
    return static_cast<bool>(Canvases::Raycast(Input::PointerPosition()));
}

float DragThreshold() {
    // A screen 1920 pixels high gives 20; below 384 the minimum of 4 takes over.
    return std::max(static_cast<float>(Screen::Size().y) * dragThresholdFraction, smallestDragThreshold);
}

void Update() {
    // Before any event is sent, so that takers switched off since the last update miss this
    // frame's too.
    DropDisabledTakers();

    // Of a frame's moves only the last counts; a press or a release brings its own position.
    std::optional<Vector2> movedTo;
    for (const InputEvent& input : Input::Events()) {
        if (input.kind == Kind::PointerMove) {
            movedTo = input.position;
        } else if (input.kind == Kind::PointerDown) {
            // The press makes an earlier move pointless. Of move, down, move, move there remain
            // the press and one hover and drag at the last position.
            movedTo.reset();
            Press(input.position);
        } else if (input.kind == Kind::PointerUp) {
            movedTo.reset();
            Release(input.position);
        } else if (input.kind == Kind::Scroll) {
            Scroll(input.position);
        }
    }

    if (movedTo) {
        Hover(*movedTo);
        Drag();
    }
}

}  // namespace Engine::Pointer
