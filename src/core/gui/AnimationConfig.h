#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/object/Asset.h"
#include "engine/tween/Ease.h"

/// A duration and an easing that several show and hide animations share.
class AnimationConfig : public Engine::Asset {
public:
    static void Describe(Engine::Type<AnimationConfig>& type);

    Engine::Ease GetEase() const { return m_Ease; }
    /// In seconds.
    float Duration() const { return m_Duration; }
    const Engine::AnimationCurve& Curve() const { return m_Curve; }
    /// Whether the curve is to be used in place of a named ease.
    bool IsUseCustomEasing() const { return m_Ease == Engine::Ease::Custom; }

private:
    Engine::Ease m_Ease = Engine::Ease::Unset;
    float m_Duration = 0.5f;
    Engine::AnimationCurve m_Curve;
};
