/*
 * Passes a progress or a value on to a list of bars, with the int and float overloads sharing two
 * templates. Init binds every bar to the same progress object, so later changes reach the bars
 * without passing through here. The SetValue calls are the direct route, for a caller that pushes
 * a value itself.
 */
#include "core/gui/CompoundProgressBar.h"

#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::GUI {

void CompoundProgressBar::Describe(Type<CompoundProgressBar>& type) {
    type.Base<ProgressBar>();
    type.Field("progressBars", &CompoundProgressBar::m_ProgressBars);
}

template <class T>
void CompoundProgressBar::InitEach(const std::shared_ptr<RangeProgress<T>>& progress) {
    // Each bar draws the value as it is bound, inverted if that is its way.
    for (const Ref<ProgressBar> bar : m_ProgressBars) {
        bar->Init(progress);
    }
    Keep(progress);
}

template <class T>
void CompoundProgressBar::SetEach(T oldValue, T value, float animationDuration) {
    for (const Ref<ProgressBar> bar : m_ProgressBars) {
        bar->SetValue(oldValue, value, animationDuration);
    }
}

void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<int>> progress) {
    InitEach(progress);
}

void CompoundProgressBar::Init(std::shared_ptr<RangeProgress<float>> progress) {
    InitEach(progress);
}

void CompoundProgressBar::SetValueImmediately(int value) {
    // Old and new value are equal and the duration is zero, which leaves nothing to animate: 40
    // reaches each bar as SetValue(40, 40, 0).
    SetEach(value, value, 0);
}

void CompoundProgressBar::SetValueImmediately(float value) {
    SetEach(value, value, 0);
}

void CompoundProgressBar::SetValue(int oldValue, int value, float animationDuration) {
    SetEach(oldValue, value, animationDuration);
}

void CompoundProgressBar::SetValue(float oldValue, float value, float animationDuration) {
    SetEach(oldValue, value, animationDuration);
}

}  // namespace Quenloft::GUI
