#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
}

namespace Carrowind {

/// One stage's dot in the stage row, lit once the player reaches that stage.
class StageNodeUI : public Engine::Component {
public:
    static void Describe(Engine::Type<StageNodeUI>& type);

    void EnableNode();

private:
    Engine::Ref<Engine::Image> middleImg;
    Engine::Color enableColor = Engine::Color::White();
};

}  // namespace Carrowind
