#pragma once

#include "engine/base/Vector.h"
#include "engine/object/Asset.h"

/// The state of an on-screen joystick, shared by the stick that reads the pointer and everything that reads
/// the stick (its picture, a character's control). It keeps only the settings: the press itself lives in the
/// source that registers here.
class VirtualJoyStickSharedData : public Engine::Asset {
public:
    /// Where a press began and where the pointer is now, in screen pixels from the bottom left.
    class Source {
    public:
        virtual ~Source() = default;
        virtual Engine::Vector3 GetCurrent() const = 0;
        virtual Engine::Vector3 GetMouseDown() const = 0;
        virtual bool GetDragging() const = 0;
    };

    static void Describe(Engine::Type<VirtualJoyStickSharedData>& type);

    float DragSize() const { return dragSize; }
    void SetDragSize(float value) { dragSize = value; }
    bool Clamp() const { return clamp; }
    void SetClamp(bool value) { clamp = value; }
    bool MouseDownFollow() const { return mouseDownFollow; }
    void SetMouseDownFollow(bool value) { mouseDownFollow = value; }

    /// The last source registered wins; a destroyed one leaves the stick at rest.
    void SetSource(Engine::Ref<Source> value) { source = value; }

    // The source's values; zero and false without one.
    Engine::Vector3 MouseDown() const;
    Engine::Vector3 CurrentMouse() const;
    bool Dragging() const;

    /// From the press point to the pointer while dragging, else zero.
    Engine::Vector3 RawDragVector() const;
    /// The drag in units of DragSize, at most 1 long with Clamp.
    Engine::Vector3 NormalizedDrag() const;
    /// The pointer, pulled back with Clamp to at most DragSize from the press point.
    Engine::Vector3 ClampedCurrentMouse() const { return GetClampedCurrentMouse(); }
    Engine::Vector3 GetClampedCurrentMouse() const;

private:
    float dragSize = 200;  ///< Pixels.
    bool clamp = true;
    bool mouseDownFollow = false;
    Engine::Ref<Source> source;
};
