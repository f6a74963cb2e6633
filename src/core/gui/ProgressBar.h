#pragma once

#include <functional>
#include <memory>

#include "core/data/RangeProgressSO.h"
#include "engine/scene/Component.h"

namespace Quenloft::GUI {

/// The base of whatever displays a progress value and follows its changes with a short animation. The int
/// operations need a bound int progress and the float ones a float progress; without it they throw.
class ProgressBar : public Engine::Component {
public:
    enum class RangeValueType { None, Int, Float };

    struct ProgressBarConfig {
        static void Describe(Engine::Type<ProgressBarConfig>& type);

        bool showByDefault = false;
        bool modifiedAnimationDuration = false;  ///< Scales the duration by the new value's fraction.
        bool inverseAnimationDuration = false;   ///< With the above, by what the fraction lacks of 1.
        bool inverseValue = false;               ///< Shows what is left up to the maximum.
        float animationDuration = 0;             ///< Seconds of game time.
    };

    static void Describe(Engine::Type<ProgressBar>& type);

    const ProgressBarConfig& Config() const { return m_Config; }
    void SetConfig(const ProgressBarConfig& value) { m_Config = value; }

    /// Shows the progress and follows it from now on. Each call adds a subscription.
    virtual void Init(std::shared_ptr<RangeProgress<int>> progress);
    virtual void Init(std::shared_ptr<RangeProgress<float>> progress);

    // These draw a value as it is given, and leave the progress alone.
    virtual void SetValueImmediately(int value) = 0;
    virtual void SetValueImmediately(float value) = 0;
    virtual void SetValue(int oldValue, int value, float animationDuration);
    virtual void SetValue(float oldValue, float value, float animationDuration);

protected:
    template <class T>
    using Change = Events::ValueDataChanged<T>;

    void OnWake() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnValueChanged(Change<int> change) = 0;
    virtual void OnValueChanged(Change<float> change) = 0;

    void Keep(std::shared_ptr<RangeProgress<int>> progress) { m_MinMaxIntProgress = std::move(progress); }
    void Keep(std::shared_ptr<RangeProgress<float>> progress) { m_MinMaxFloatProgress = std::move(progress); }

    template <class T>
    Engine::Ref<RangeProgress<T>> Progress() const {
        if constexpr (std::is_same_v<T, int>) {
            return m_MinMaxIntProgress;
        } else {
            return m_MinMaxFloatProgress;
        }
    }

    /// What the bar draws for a value of the progress.
    template <class T>
    T Displayed(T value) const {
        return m_Config.inverseValue ? Progress<T>()->MaxValue() - value : value;
    }

    /// Animates from what is drawn as `from` to the progress's new value.
    template <class T>
    void Follow(T from, Change<T> change) {
        SetValue(from, Displayed(change.newValue), AnimationDuration(Progress<T>()->InverseLerpValue()));
    }

private:
    float AnimationDuration(float fraction) const;

    template <class T>
    void Bind(std::shared_ptr<RangeProgress<T>> progress);
    template <class T>
    void Unbind();
    template <class T>
    void Animate(T from, T to, float duration);
    template <class T>
    Engine::Routine Play(T from, T to, float duration);
    /// Left running, an animation would draw its stale values over whatever is shown next.
    void StopAnimation();

    // A number in content has no type of its own, so these use the bound progress's.
    void SetNumberImmediately(float value) { SetNumber(value, value, 0); }
    void SetNumber(float oldValue, float value, float animationDuration);

    ProgressBarConfig m_Config;
    RangeValueType m_RangeValueType = RangeValueType::None;
    Engine::Ref<RangeProgressSO<int>> m_RangeIntProgressSO;
    Engine::Ref<RangeProgressSO<float>> m_RangeFloatProgressSO;

    std::shared_ptr<RangeProgress<int>> m_MinMaxIntProgress;
    std::shared_ptr<RangeProgress<float>> m_MinMaxFloatProgress;
    Engine::RoutineHandle m_LerpCoroutine;
    std::function<void()> drawAnimationEnd;  ///< Set while an animation is unfinished.
};

}  // namespace Quenloft::GUI
