#include "engine/ui/CanvasParts.h"

#include "engine/base/Static.h"

namespace Engine {
namespace {

struct Entry {
    ObjectId owner;
    CanvasParts parts;
};

/// By the slot of the owner's id. An entry is never removed: the slot's next owner overwrites it.
Static<std::vector<Entry>> entries;

}  // namespace

const CanvasParts& CanvasParts::Of(Ref<SceneObject> object) {
    static const CanvasParts none;
    const ObjectId id = object.Id();
    return id.slot < entries->size() && (*entries)[id.slot].owner == id ? (*entries)[id.slot].parts : none;
}

CanvasParts& CanvasParts::Edit(Ref<SceneObject> object) {
    const ObjectId id = object->Id();
    if (id.slot >= entries->size()) {
        entries->resize(id.slot + 1);
    }

    Entry& entry = (*entries)[id.slot];
    if (entry.owner != id) {
        entry = {.owner = id};
    }
    return entry.parts;
}

}  // namespace Engine
