/*
 * Turns begin and stop signals, from a notifier or from direct calls, into vibrations on the
 * haptic manager. In continuous mode a begin starts a routine that pulses until stopped; otherwise
 * it gives one pulse, limited in rate. The manager is fetched in OnEnable, so the component must
 * have been enabled before it pulses.
 */
#include "shell/haptics/HapticResponse.h"

#include "engine/routines/Time.h"
#include "shell/haptics/IHapticNotifier.h"

using namespace Engine;

void HapticResponse::Describe(Type<HapticResponse>& type) {
    type.Field("isContinuousHaptic", &HapticResponse::m_IsContinuousHaptic);
    type.Field("hapticUpdateMode", &HapticResponse::m_HapticUpdateMode);
    type.Field("hapticTypes", &HapticResponse::m_HapticTypes);
    type.Field("hapticIntensity", &HapticResponse::m_HapticIntensity);
    type.Field("hapticSharpness", &HapticResponse::m_HapticSharpness);
    type.Field("hapticFrequency", &HapticResponse::m_HapticFrequency);
    type.Field("isUpdateIntensityAndSharpness", &HapticResponse::m_IsUpdateIntensityAndSharpness);
    type.Field("intensityCurve", &HapticResponse::m_IntensityCurve);
    type.Field("sharpnessCurve", &HapticResponse::m_SharpnessCurve);
    type.Field("hapticNotifierMono", &HapticResponse::m_HapticNotifierMono);
    type.Operation("OnBeginHaptic", &HapticResponse::OnBeginHaptic);
    type.Operation("OnStopHaptic", &HapticResponse::OnStopHaptic);
}

void HapticResponse::OnBeginHaptic() {
    if (m_IsContinuousHaptic) {
        // Ending a running routine first keeps two of them from pulsing at once when begins follow
        // each other without a stop.
        OnStopHaptic();
        m_HapticContinuousCoroutine = StartRoutine(PulseUntilStopped());
    } else if (Time::Now() - m_HapticDiscreteTimestamp >= m_HapticFrequency) {
        // Only an accepted begin moves the timestamp, so dropped ones do not prolong the wait. At
        // 0.25 seconds, begins at 1.0, 1.1 and 1.3 pulse at 1.0 and 1.3.
        m_HapticDiscreteTimestamp = Time::Now();
        Pulse();
    }
}

// Reaches the service only while this component's own routine runs, so a stray stop does not cut
// off a vibration started elsewhere.
void HapticResponse::OnStopHaptic() {
    if (m_IsContinuousHaptic && m_HapticContinuousCoroutine.IsRunning()) {
        m_HapticContinuousCoroutine.Stop();
        m_HapticService->StopContinuousHaptic();
    }
}

void HapticResponse::OnEnable() {
    m_HapticService = HapticManager::Instance();
    if (const auto notifier = m_HapticNotifierMono.As<IHapticNotifier>()) {
        notifier->onBeginHaptic.Add({this, &HapticResponse::OnBeginHaptic});
        notifier->onStopHaptic.Add({this, &HapticResponse::OnStopHaptic});
    }
}

void HapticResponse::OnDisable() {
    if (const auto notifier = m_HapticNotifierMono.As<IHapticNotifier>()) {
        notifier->onBeginHaptic.Remove({this, &HapticResponse::OnBeginHaptic});
        notifier->onStopHaptic.Remove({this, &HapticResponse::OnStopHaptic});
    }
}

void HapticResponse::Pulse() {
    switch (m_HapticUpdateMode) {
        case HapticUpdateMode::Continuous:
            // The interval between pulses doubles as the length of the vibration, so repeated
            // pulses follow on from one another.
            m_HapticService->PlayContinuousHaptic(m_HapticIntensity, m_HapticSharpness, m_HapticFrequency,
                                                  m_HapticTypes);
            break;
        case HapticUpdateMode::Discrete:
            m_HapticService->PlayFlashHaptic(m_HapticTypes);
            break;
        case HapticUpdateMode::Transient:
            m_HapticService->PlayTransientHaptic(m_HapticIntensity, m_HapticSharpness);
            break;
    }
}

Routine HapticResponse::PulseUntilStopped() {
    const double startTime = Time::Now();
    // A time this far in the past lets the first pass pulse at once.
    double lastPulseTime = never;

    while (true) {
        // Checked once a frame, so the real interval rounds up to whole frames: at 0.25 seconds
        // with frames of 0.1, pulses come at about 0, 0.3 and 0.6.
        if (Time::Now() - lastPulseTime > m_HapticFrequency) {
            lastPulseTime = Time::Now();
            Pulse();
        }
        // Runs after Pulse, so the curves override the fixed intensity and sharpness in the same
        // frame. They are read by the time since the begin and do not restart with each pulse.
        // Presets are left alone.
        if (m_IsUpdateIntensityAndSharpness && m_HapticUpdateMode != HapticUpdateMode::Discrete) {
            const auto elapsed = static_cast<float>(Time::Now() - startTime);
            m_HapticService->UpdateContinuousHaptic(m_IntensityCurve.Evaluate(elapsed),
                                                    m_SharpnessCurve.Evaluate(elapsed));
        }
        co_await NextFrame();
    }
}
