/*
 * Declares one handler for each of six pointer interfaces and two lists for each handler. The
 * public lists are for code, and the private ones, whose names end in Event, are for calls bound
 * in content. A further gesture needs its interface, an override, both lists and a Field line in
 * Describe.
 */
#pragma once

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Quenloft::Events {

/// Passes on what the pointer does to its object: first to the calls bound in content, then to code.
class OnTouchInteractionCallback : public Engine::Component,
                                   public Engine::IPointerDownHandler,
                                   public Engine::IPointerUpHandler,
                                   public Engine::IPointerClickHandler,
                                   public Engine::IBeginDragHandler,
                                   public Engine::IDragHandler,
                                   public Engine::IEndDragHandler {
public:
    using Callbacks = Engine::CallbackList<const Engine::PointerEventData&>;

    static void Describe(Engine::Type<OnTouchInteractionCallback>& type);

    void OnPointerDown(const Engine::PointerEventData& event) override;
    void OnPointerUp(const Engine::PointerEventData& event) override;
    void OnPointerClick(const Engine::PointerEventData& event) override;
    void OnBeginDrag(const Engine::PointerEventData& event) override;
    void OnDrag(const Engine::PointerEventData& event) override;
    void OnEndDrag(const Engine::PointerEventData& event) override;

    // Listeners get a reference to the event data and not a copy, so copy out what is needed after
    // the call.
    Callbacks onPointerDown;
    Callbacks onPointerUp;
    Callbacks onPointerClick;
    Callbacks onBeginDrag;
    Callbacks onDrag;
    Callbacks onEndDrag;

private:
    using Event = Engine::EventList<const Engine::PointerEventData&>;

    // Private, so other code can neither add to these nor raise them; content reaches them through
    // the fields in Describe.
    Event onPointerDownEvent;
    Event onPointerUpEvent;
    Event onPointerClickEvent;
    Event onBeginDragEvent;
    Event onDragEvent;
    Event onEndDragEvent;
};

}  // namespace Quenloft::Events
