#pragma once

#include <compare>
#include <cstdint>
#include <memory>

namespace Engine {

class Object;

/// Names one object for good: a slot is reused, a generation never is. Zero names nothing.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;

    friend auto operator<=>(ObjectId, ObjectId) = default;
};

namespace Detail {

struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

extern constinit ObjectSlot* objectSlots;

}  // namespace Detail

/// The object with that id, or null once it is destroyed.
inline Object* FindObject(ObjectId id) {
    const Detail::ObjectSlot& slot = Detail::objectSlots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
}

/// How many objects exist: a count that keeps growing shows a leak.
int LiveObjectCount();

/// Anything that a Ref can point at and that can own a listener, a task or a tween: a scene object, a
/// component, an asset or a record. Main thread only.
class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object();

    ObjectId Id() const { return id; }
    bool IsDestroyed() const { return FindObject(id) == nullptr; }

protected:
    Object();
    /// A copy is another object: references and listeners stay with the original.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }

    /// Empties every Ref to this object, ahead of its memory being released.
    void MarkDestroyed();

private:
    ObjectId id;
};

/// The base of plain game data that needs an identity: to listen, to travel in a payload, or to be one of
/// several kinds in a field. Held in a std::shared_ptr by everyone who keeps it, or by value in its owner.
class Record : public Object {};

}  // namespace Engine
