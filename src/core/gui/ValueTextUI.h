#pragma once

#include <string>

#include "core/data/Variable.h"
#include "core/gui/CultureTextFormatConfig.h"
#include "core/gui/TextAdapter.h"
#include "engine/ui/layout/ContentSizeFitter.h"

/// While enabled, keeps a variable's value in the placeholder of a label.
template <class T>
class ValueTextUI : public Engine::Component {
public:
    static void Describe(Engine::Type<ValueTextUI>& type);

protected:
    using Change = Quenloft::Events::ValueDataChanged<T>;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void OnValueChanged(Change change) = 0;
    /// Fills the placeholder, and fits the label's width to the result.
    void ShowText(std::string_view text);

    Engine::Ref<CultureTextFormatConfig> m_TextFormatConfig;

private:
    Quenloft::GUI::TextAdapter m_TextAdapter;
    Engine::Ref<Variable<T>> m_ValueVariable;
    Engine::Ref<Engine::ContentSizeFitter> m_ContentSizeFitter;
};

extern template class ValueTextUI<float>;
extern template class ValueTextUI<int>;
extern template class ValueTextUI<std::string>;

/// Shows a real number, in the format asset's format if there is one.
class FloatValueTextUI : public ValueTextUI<float> {
protected:
    void OnValueChanged(Change change) override;
};

/// Shows a whole number, in the format asset's format if there is one.
class IntValueTextUI : public ValueTextUI<int> {
protected:
    void OnValueChanged(Change change) override;
};

/// Shows a text as it is.
class StringValueTextUI : public ValueTextUI<std::string> {
protected:
    void OnValueChanged(Change change) override;
};
