/*
 * Turns the changes of a bound progress into drawn values, either at once or step by step through
 * a routine. Init binds a progress and draws its present value. Later changes reach the derived
 * class's OnValueChanged, which can go through Follow and SetValue into Animate. Drawing is left
 * to the derived SetValueImmediately, where these paths end. Int and float animations share
 * m_LerpCoroutine and drawAnimationEnd, so a bar has one animation at a time, and the old one is
 * stopped before the next begins.
 */
#include "core/gui/ProgressBar.h"

#include "core/helpers/CommonCoroutine.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::GUI {

namespace {

float Between(float from, float to, float fraction) {
    return Lerp(from, to, fraction);
}

// The difference is taken in double, so that ends far apart cannot overflow an int. The fraction
// is cut off, not rounded: from 0 to 10, a fraction of 0.59 gives 5, and 10 itself comes only at
// 1.
int Between(int from, int to, float fraction) {
    return TruncateToInt(from + (static_cast<double>(to) - from) * Clamp01(fraction));
}

}  // namespace

void ProgressBar::ProgressBarConfig::Describe(Type<ProgressBarConfig>& type) {
    type.Field("showByDefault", &ProgressBarConfig::showByDefault);
    type.Field("modifiedAnimationDuration", &ProgressBarConfig::modifiedAnimationDuration);
    type.Field("inverseAnimationDuration", &ProgressBarConfig::inverseAnimationDuration);
    type.Field("inverseValue", &ProgressBarConfig::inverseValue);
    type.Field("animationDuration", &ProgressBarConfig::animationDuration);
}

void ProgressBar::Describe(Type<ProgressBar>& type) {
    type.Field("config", &ProgressBar::m_Config);
    type.Field("rangeValueType", &ProgressBar::m_RangeValueType);
    type.Field("rangeIntProgressSO", &ProgressBar::m_RangeIntProgressSO);
    type.Field("rangeFloatProgressSO", &ProgressBar::m_RangeFloatProgressSO);
    type.Operation("SetValueImmediately", &ProgressBar::SetNumberImmediately);
    type.Operation("SetValue", &ProgressBar::SetNumber);
}

template <class T>
void ProgressBar::Bind(std::shared_ptr<RangeProgress<T>> progress) {
    // Stored first, because Progress<T>() reads the kept pointer in the lines below.
    Keep(std::move(progress));
    Progress<T>()->onValueChanged.Add({this, &ProgressBar::OnValueChanged});
    StopAnimation();
    // With inverseValue, a progress of 30 out of 100 starts the bar at 70.
    SetValueImmediately(Displayed(Progress<T>()->GetValue()));
}

template <class T>
void ProgressBar::Unbind() {
    // OnDestroy asks for both number types, and either may never have been bound.
    if (const auto progress = Progress<T>()) {
        progress->onValueChanged.Remove({this, &ProgressBar::OnValueChanged});
    }
}

template <class T>
void ProgressBar::Animate(T from, T to, float duration) {
    StopAnimation();

    // A hidden bar can run no routine, but must be right when it is shown again.
    if (duration <= 0 || !GetObject()->IsActiveInHierarchy()) {
        SetValueImmediately(to);
        return;
    }
    // Set before the routine starts, so that the reset at the end of Play comes after it. `to` is
    // captured by value because the function outlives this call.
    drawAnimationEnd = [this, to] { SetValueImmediately(to); };
    m_LerpCoroutine = StartRoutine(Play(from, to, duration));
}

template <class T>
Routine ProgressBar::Play(T from, T to, float duration) {
    co_await VantorGames::CommonCoroutine::LerpFactor(
        duration, [&](float fraction) { SetValueImmediately(Between(from, to, fraction)); });
    // Reached only when the animation has run its full length. One that is cut short leaves the
    // function set, which is how OnDisable recognises it.
    drawAnimationEnd = nullptr;
}

void ProgressBar::StopAnimation() {
    m_LerpCoroutine.Stop();
    drawAnimationEnd = nullptr;
}

void ProgressBar::OnWake() {
    if (m_RangeValueType == RangeValueType::Int && m_RangeIntProgressSO) {
        Init(m_RangeIntProgressSO->GetRangeProgress());
    } else if (m_RangeValueType == RangeValueType::Float && m_RangeFloatProgressSO) {
        Init(m_RangeFloatProgressSO->GetRangeProgress());
    }
    // Binding has already drawn the value by now, so a bar that is hidden here holds the right one
    // when it is shown.
    GetObject()->SetActive(m_Config.showByDefault);
}

void ProgressBar::OnDisable() {
    // Hiding the object has cut the animation short, and the bar would come back showing a value in between.
    if (drawAnimationEnd && !m_LerpCoroutine.IsRunning()) {
        std::exchange(drawAnimationEnd, nullptr)();
    }
}

void ProgressBar::OnDestroy() {
    Unbind<int>();
    Unbind<float>();
}

void ProgressBar::Init(std::shared_ptr<RangeProgress<int>> progress) {
    Bind(std::move(progress));
}

void ProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
    Bind(std::move(progress));
}

void ProgressBar::SetValue(int oldValue, int value, float animationDuration) {
    Animate(oldValue, value, animationDuration);
}

void ProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    Animate(oldValue, value, animationDuration);
}

// An int progress takes precedence if both kinds are bound. A value of 7.9 is then cut to 7 and
// goes the int way.
void ProgressBar::SetNumber(float oldValue, float value, float animationDuration) {
    if (m_MinMaxIntProgress) {
        SetValue(TruncateToInt(oldValue), TruncateToInt(value), animationDuration);
    } else {
        SetValue(oldValue, value, animationDuration);
    }
}

// With a configured duration of 2 and a fraction of 0.25, the scaled time is 0.5, or 1.5 when
// inverted. A result of 0 makes Animate draw the value without a routine.
float ProgressBar::AnimationDuration(float fraction) const {
    if (!m_Config.modifiedAnimationDuration) {
        return m_Config.animationDuration;
    }
    return m_Config.animationDuration * (m_Config.inverseAnimationDuration ? 1 - fraction : fraction);
}

}  // namespace Quenloft::GUI
