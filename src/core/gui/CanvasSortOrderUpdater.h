#pragma once

#include "engine/scene/Component.h"

/// Gives the canvas on its object a sorting order of its own as soon as the object is active, and then
/// removes itself.
class CanvasSortOrderUpdater : public Engine::Component {
public:
    static void Describe(Engine::Type<CanvasSortOrderUpdater>& type);

    int SortOrder = 0;

protected:
    void OnEnable() override;
};
