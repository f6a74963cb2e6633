#pragma once

#include "engine/scene/Component.h"
#include "shell/audio/SoundID.h"

namespace VantorGames::Template {

/// Plays a sound whenever the button on its own object is clicked: the interface's tap, unless content
/// chooses another.
class ButtonClickSound : public Engine::Component {
public:
    static void Describe(Engine::Type<ButtonClickSound>& type);

protected:
    void OnStart() override;

private:
    void HandleClick();

    SoundID m_SoundEnum{GeneralSFX::UITapButton};
    float m_Volumn = 1;
};

}  // namespace VantorGames::Template
