#pragma once

#include <limits>

#include "engine/base/AnimationCurve.h"
#include "shell/haptics/HapticManager.h"

/// Vibrates for an IHapticNotifier: one pulse at each begin, or pulse after pulse from begin to stop.
class HapticResponse : public Engine::Component {
public:
    /// What a pulse is: an even vibration, a preset, or a short emphasis.
    enum class HapticUpdateMode { Continuous, Discrete, Transient };

    static void Describe(Engine::Type<HapticResponse>& type);

    void OnBeginHaptic();
    void OnStopHaptic();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr double never = std::numeric_limits<float>::lowest();

    void Pulse();
    Engine::Routine PulseUntilStopped();

    bool m_IsContinuousHaptic = true;
    HapticUpdateMode m_HapticUpdateMode = HapticUpdateMode::Continuous;
    HapticTypes m_HapticTypes = HapticTypes::MediumImpact;
    float m_HapticIntensity = 0.5f;
    float m_HapticSharpness = 0.5f;
    float m_HapticFrequency = 0.25f;  ///< The least game time between two pulses, in seconds.
    bool m_IsUpdateIntensityAndSharpness = false;
    Engine::AnimationCurve m_IntensityCurve;  ///< Over the seconds since the begin.
    Engine::AnimationCurve m_SharpnessCurve;
    Engine::Ref<Engine::Component> m_HapticNotifierMono;

    double m_HapticDiscreteTimestamp = never;
    Engine::RoutineHandle m_HapticContinuousCoroutine;
    Engine::Ref<HapticManager> m_HapticService;
};
