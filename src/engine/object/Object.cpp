/*
 * Gives each object a slot and generation for FindObject to match, and frees the slot once the
 * object is destroyed.
 */
#include "engine/object/Object.h"

#include <vector>

namespace Engine {
namespace {

struct SlotTable {
    // Slot 0 is never handed out, so a zero id finds null.
    std::vector<Detail::ObjectSlot> slots{1};
    std::vector<uint32_t> freeSlots;
};

/// Outlives the application, and every static object too, so that a Ref from an earlier launch reads as none.
SlotTable& Table() {
    static SlotTable& table = *new SlotTable;
    return table;
}

constinit Detail::ObjectSlot noObject;

}  // namespace

constinit Detail::ObjectSlot* Detail::objectSlots = &noObject;

int LiveObjectCount() {
    return static_cast<int>(Table().slots.size() - Table().freeSlots.size()) - 1;
}

Object::Object() {
    SlotTable& table = Table();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(table.slots.size());
        table.slots.push_back({nullptr, 1});
        // Growth may move the array, so the pointer that FindObject reads must follow.
        Detail::objectSlots = table.slots.data();
    }

    id.slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    id.generation = table.slots[id.slot].generation;
    table.slots[id.slot].object = this;
}

Object::~Object() {
    MarkDestroyed();
}

void Object::MarkDestroyed() {
    // A second call, as from the destructor, must not free the slot twice.
    if (!IsDestroyed()) {
        // Slot 3 goes from generation 1 to 2, so an old id {3, 1} misses after reuse.
        Table().slots[id.slot] = {nullptr, id.generation + 1};
        Table().freeSlots.push_back(id.slot);
    }
}

}  // namespace Engine
