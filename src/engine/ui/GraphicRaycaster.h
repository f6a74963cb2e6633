#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Beside a canvas: lets the pointer hit its graphics. A nested canvas needs one of its own.
class GraphicRaycaster : public Component {
public:
    static void Describe(Type<GraphicRaycaster>& type);

protected:
    void OnWake() override;
};

}  // namespace Engine
