/*
 * Plays the landing of a bag by starting the shadow tweens, the particles and the sound in one
 * call. The tweens run on after PlayAnim returns, and the shadow and particles are optional, each
 * skipped when unassigned.
 */
#include "meta/unpack/BagDropOnGroundFX.h"

#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "engine/tween/MaterialTweens.h"
#include "meta/unpack/SpiralShapeParticleEmitter.h"
#include "shell/audio/SoundManager.h"

using namespace Engine;
using VantorGames::Template::SoundManager;

namespace VantorGames::UnpackAnimation {

namespace {

/// Seconds for the shadow to settle.
constexpr float shadowDuration = 0.5f;

}  // namespace

void BagDropOnGroundFX::Describe(Type<BagDropOnGroundFX>& type) {
    type.Field("originalBagShadowUniformScale", &BagDropOnGroundFX::m_OriginalBagShadowUniformScale);
    type.Field("destinationBagShadowUniformScale", &BagDropOnGroundFX::m_DestinationBagShadowUniformScale);
    type.Field("originalAlpha", &BagDropOnGroundFX::m_OriginalAlpha);
    type.Field("destinationAlpha", &BagDropOnGroundFX::m_DestinationAlpha);
    type.Field("bagShadowTransform", &BagDropOnGroundFX::m_BagShadowTransform);
    type.Field("openBagVFX", &BagDropOnGroundFX::m_OpenBagVFX);
    type.Operation("PlayAnim", &BagDropOnGroundFX::PlayAnim);
}

void BagDropOnGroundFX::PlayAnim() {
    if (m_BagShadowTransform) {
        // Back to the starting size first, so that a replay grows from the same scale instead of
        // from where the last one ended.
        m_BagShadowTransform->SetLocalScale(Vector3(m_OriginalBagShadowUniformScale));
        Tweens::Scale(m_BagShadowTransform, m_DestinationBagShadowUniformScale, shadowDuration);

        const auto renderer = m_BagShadowTransform->GetObject()->GetComponent<Renderer>();
        // A shadow without a renderer or material still scales; only the fade is left out.
        if (const Ref<Material> material = renderer ? renderer->OwnMaterial() : nullptr) {
            Color color = material->GetColor();
            // Changes alpha alone, keeping the material's tint. With the default values the fade
            // then runs from 0.2 to 0.7 alongside the scaling.
            color.a = m_OriginalAlpha;
            material->SetColor(color);
            Tweens::MaterialFade(material, m_DestinationAlpha, shadowDuration);
        }
    }
    if (m_OpenBagVFX) {
        m_OpenBagVFX->PlayFX();
    }
    SoundManager::TryPlaySFX(GeneralSFX::UIDropBox, 1);
}

}  // namespace VantorGames::UnpackAnimation
