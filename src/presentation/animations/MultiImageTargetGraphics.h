#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

/// The several graphics that a button tints together, for code that looks them up on the button's object.
class MultiImageTargetGraphics : public Engine::Component {
public:
    static void Describe(Engine::Type<MultiImageTargetGraphics>& type);

    const std::vector<Engine::Ref<Engine::Graphic>>& GetTargetGraphics() const { return targetGraphics; }

private:
    std::vector<Engine::Ref<Engine::Graphic>> targetGraphics;
};
