#pragma once

#include "engine/scene/Component.h"

namespace VantorGames::UnpackAnimation {

class SpiralShapeParticleEmitter;

/// What a bag does as it lands: its shadow grows and darkens, dust spirals out and it thuds.
class BagDropOnGroundFX : public Engine::Component {
public:
    static void Describe(Engine::Type<BagDropOnGroundFX>& type);

    void PlayAnim();

private:
    float m_OriginalBagShadowUniformScale = 0;
    float m_DestinationBagShadowUniformScale = 0;
    float m_OriginalAlpha = 0.2f;
    float m_DestinationAlpha = 0.7f;
    Engine::Ref<Engine::Transform> m_BagShadowTransform;
    Engine::Ref<SpiralShapeParticleEmitter> m_OpenBagVFX;
};

}  // namespace VantorGames::UnpackAnimation
