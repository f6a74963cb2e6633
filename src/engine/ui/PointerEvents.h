#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Ref.h"

namespace Engine {

class SceneObject;

/// What the pointer is doing, in screen pixels.
struct PointerEventData {
    Vector2 position;
    /// The movement since the last drag call. At the beginning of a drag and in its first OnDrag it is the
    /// whole way from the press, so that the deltas of a drag add up to its length.
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;  ///< In notches of the wheel; y is positive away from the player.
    bool isDragging = false;
    Ref<SceneObject> hovered;  ///< The object of the topmost graphic under the pointer now.
    Ref<SceneObject> pressed;  ///< The same when the pointer went down; none once it is up again.
};

// A component takes part by implementing these. An event starts at the topmost graphic under the pointer and
// climbs to the first object that has an enabled handler for it, where all such handlers get it.

/// A press stops climbing at the first object with a down, up or click handler.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};

/// For the object that took the press: wherever the pointer is released, or when another object's drag takes
/// the gesture over.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};

/// Pressed and released over the same handler, with no drag between. It follows OnPointerUp.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};

/// The pointer has come over the object or anything under it. Every object on the way up hears it.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};

/// Decides which object a drag belongs to; the beginning and the end go to that same object.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// Once in each frame in which the pointer has moved.
    virtual void OnDrag(const PointerEventData& event) = 0;
    /// The pointer went down where a drag would be this handler's, whoever takes the press itself.
    virtual void OnDragPossible(const PointerEventData& /*event*/) {}
    /// Without the threshold, the smallest movement begins the drag.
    virtual bool HasDragThreshold() const { return true; }
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};

/// A handler that is disabled in the middle of a gesture hears no more of it, not even its end.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

}  // namespace Engine
