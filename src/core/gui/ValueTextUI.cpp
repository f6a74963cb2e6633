/*
 * Shows the value of a variable in a label and keeps it current while the component is enabled.
 * Enabling subscribes and disabling unsubscribes. Each change goes to the derived OnValueChanged,
 * which turns the value into text for ShowText to put in the label's placeholder.
 */
#include "core/gui/ValueTextUI.h"

using namespace Engine;

template <class T>
void ValueTextUI<T>::Describe(Type<ValueTextUI>& type) {
    type.Field("textAdapter", &ValueTextUI::m_TextAdapter);
    type.Field("valueVariable", &ValueTextUI::m_ValueVariable);
    type.Field("contentSizeFitter", &ValueTextUI::m_ContentSizeFitter);
    type.Field("textFormatConfig", &ValueTextUI::m_TextFormatConfig);
}

template <class T>
void ValueTextUI<T>::OnWake() {
    // A fitter set in content takes precedence over one on the same object, and having neither is
    // allowed.
    if (!m_ContentSizeFitter) {
        m_ContentSizeFitter = GetComponent<ContentSizeFitter>();
    }
    m_TextAdapter.Init();
}

template <class T>
void ValueTextUI<T>::OnEnable() {
    m_ValueVariable->onValueChanged.Add({this, &ValueTextUI::OnValueChanged});
    // Changes made while the component was disabled went unheard, so the present value is drawn
    // here as if it had just changed.
    OnValueChanged({m_ValueVariable->InitialValue(), m_ValueVariable->GetValue()});
}

template <class T>
void ValueTextUI<T>::OnDisable() {
    if (m_ValueVariable) {
        m_ValueVariable->onValueChanged.Remove({this, &ValueTextUI::OnValueChanged});
    }
}

template <class T>
void ValueTextUI<T>::ShowText(std::string_view text) {
    m_TextAdapter.FillPlaceholder(text);
    // Follows the write, because the width depends on the new text.
    if (m_ContentSizeFitter) {
        m_ContentSizeFitter->Recompute(Axis::Horizontal);
    }
}

// The template's bodies are in this source file, so each value type in use must be instantiated
// here or its users will not link.
template class ValueTextUI<float>;
template class ValueTextUI<int>;
template class ValueTextUI<std::string>;

void FloatValueTextUI::OnValueChanged(Change change) {
    ShowText(m_TextFormatConfig ? m_TextFormatConfig->Format(change.newValue)
                                : FormatNumber(change.newValue));
}

void IntValueTextUI::OnValueChanged(Change change) {
    ShowText(m_TextFormatConfig ? m_TextFormatConfig->Format(change.newValue)
                                : FormatNumber(change.newValue));
}

void StringValueTextUI::OnValueChanged(Change change) {
    ShowText(change.newValue);
}
