#pragma once

#include <vector>

#include "core/gui/ProgressBar.h"

namespace Quenloft::GUI {

/// Binds several bars to one progress. It draws nothing itself, and each bar follows the changes on its own.
class CompoundProgressBar : public ProgressBar {
public:
    static void Describe(Engine::Type<CompoundProgressBar>& type);

    void Init(std::shared_ptr<RangeProgress<int>> progress) override;
    void Init(std::shared_ptr<RangeProgress<float>> progress) override;
    void SetValueImmediately(int value) override;
    void SetValueImmediately(float value) override;
    void SetValue(int oldValue, int value, float animationDuration) override;
    void SetValue(float oldValue, float value, float animationDuration) override;

protected:
    void OnValueChanged(Change<int>) override {}
    void OnValueChanged(Change<float>) override {}

private:
    template <class T>
    void InitEach(const std::shared_ptr<RangeProgress<T>>& progress);
    template <class T>
    void SetEach(T oldValue, T value, float animationDuration);

    std::vector<Engine::Ref<ProgressBar>> m_ProgressBars;
};

}  // namespace Quenloft::GUI
