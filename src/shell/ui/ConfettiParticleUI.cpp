#include "shell/ui/ConfettiParticleUI.h"

#include "core/helpers/CommonCoroutine.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;

namespace VantorGames::UI {
namespace {

/// Game time: the system is stopped and cleared a frame before it starts again.
constexpr float startDelay = 0.01f;

}  // namespace

void ConfettiParticleUI::Describe(Type<ConfettiParticleUI>& type) {
    type.Base<Singleton>();
    type.Field("confettiFX", &ConfettiParticleUI::confettiFX);
    type.Operation("PlayFX", &ConfettiParticleUI::PlayFX);
}

void ConfettiParticleUI::PlayFX() {
    delayedStart.Stop();
    confettiFX->Stop();
    confettiFX->Clear();
    delayedStart = StartRoutine(CommonCoroutine::Delay(startDelay, false, [this] { StartBurst(); }));
}

void ConfettiParticleUI::StartBurst() {
    confettiFX->Play();
    Template::SoundManager::TryPlaySFX(GeneralSFX::Confetti, 1);
}

}  // namespace VantorGames::UI
