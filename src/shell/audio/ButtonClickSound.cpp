#include "shell/audio/ButtonClickSound.h"

#include "engine/ui/controls/Button.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;

namespace VantorGames::Template {

void ButtonClickSound::Describe(Type<ButtonClickSound>& type) {
    type.Field("soundEnum", &ButtonClickSound::m_SoundEnum);
    type.Field("volumn", &ButtonClickSound::m_Volumn);
}

void ButtonClickSound::OnStart() {
    if (const auto button = GetComponent<Button>()) {
        button->onClick.Add({this, &ButtonClickSound::HandleClick});
    }
}

void ButtonClickSound::HandleClick() {
    // Every button of the interface kit has one, also on a screen shown without the game's managers.
    SoundManager::TryPlaySFX(m_SoundEnum, m_Volumn);
}

}  // namespace VantorGames::Template
