#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

class PlayerInfoVariable;

/// Shows the name, avatar and flag of the contestant that a variable holds, when asked to.
class PlayerInfoUI : public Engine::Component {
public:
    static void Describe(Engine::Type<PlayerInfoUI>& type);

    /// Leaves everything as it is while the variable holds no contestant, or one without identity.
    virtual void ShowInfo();

private:
    Engine::Ref<Engine::TextGraphic> m_PlayerName;
    Engine::Ref<Engine::Image> m_AvatarImage;
    Engine::Ref<Engine::Image> m_NationalFlagImage;
    Engine::Ref<PlayerInfoVariable> m_InfoVariableOfMine;
};
