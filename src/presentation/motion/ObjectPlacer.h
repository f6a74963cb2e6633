#pragma once

#include "engine/scene/Component.h"

namespace VantorGames {

/// Fills a shape with copies of one template, as its children.
class ObjectPlacer : public Engine::Component {
public:
    static void Describe(Engine::Type<ObjectPlacer>& type);

    /// Replaces the copies with a fresh set.
    virtual void UpdatePlacing() = 0;
    /// Removes the copies, at the end of the frame.
    virtual void Clear() = 0;
    /// How many copies a placing makes.
    virtual int GetObjectCount() const = 0;

protected:
    Engine::Ref<Engine::SceneObject> objectTemplate;
};

}  // namespace VantorGames
