#include "meta/unpack/UnpackEffects.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/unpack/AbstractPack.h"

using namespace Engine;

namespace VantorGames::UnpackAnimation::UnpackEffects {

void ShowPackBody(const AbstractPack& pack, bool isShown) {
    if (const Ref<SceneObject> shadow = pack.PackShadow()) {
        shadow->SetActive(isShown);
    }
    // A bag may be built of several meshes; all of them go.
    if (const Ref<SceneObject> model = pack.PackModelObject()) {
        for (const Ref<MeshRenderer> mesh :
             model->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive)) {
            mesh->SetEnabled(isShown);
        }
    }
}

void ShowAndPlay(Ref<ParticleSystem> effect) {
    if (effect) {
        // A looping effect would otherwise go on where it was.
        effect->Stop();
        effect->GetObject()->SetActive(true);
        effect->Play();
    }
}

void StopAndHide(Ref<ParticleSystem> effect) {
    if (effect) {
        effect->Stop();
        effect->GetObject()->SetActive(false);
    }
}

}  // namespace VantorGames::UnpackAnimation::UnpackEffects
