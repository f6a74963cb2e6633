/*
 * Draws a progress as one string, put together from up to four optional pieces and handed to the
 * text adapter. The base class decides when to draw: its binding and its animation steps call
 * SetValueImmediately, which picks the number format for the type and calls Write. Each change
 * animates from the old value as displayed.
 */
#include "core/gui/TextProgressBar.h"

#include "engine/base/NumberFormat.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::GUI {

void TextProgressBar::Describe(Type<TextProgressBar>& type) {
    type.Base<ProgressBar>();
    type.Field("textAdapter", &TextProgressBar::m_TextAdapter);
    type.Field("format", &TextProgressBar::m_Format);
    type.Field("prefix", &TextProgressBar::m_Prefix);
    type.Field("postfix", &TextProgressBar::m_Postfix);
}

template <class T>
void TextProgressBar::Write(T value, std::string_view numberFormat) {
    m_TextValue.clear();
    if (HasFlag(m_Format, TextFormat::Prefix)) {
        m_TextValue += m_Prefix;
    }
    if (HasFlag(m_Format, TextFormat::Value)) {
        m_TextValue += FormatNumber(value, numberFormat);
    }
    if (HasFlag(m_Format, TextFormat::MaxValue)) {
        // The maximum is not inverted: with inverseValue, a progress of 30 out of 100 reads
        // "70/100".
        m_TextValue += "/" + FormatNumber(Progress<T>()->MaxValue(), numberFormat);
    }
    if (HasFlag(m_Format, TextFormat::Postfix)) {
        m_TextValue += m_Postfix;
    }
    m_TextAdapter.SetText(m_TextValue);
}

void TextProgressBar::SetValueImmediately(int value) {
    Write(value, "");
}

void TextProgressBar::SetValueImmediately(float value) {
    Write(value, "0.00");
}

void TextProgressBar::OnWake() {
    // Comes before the base call, which may bind a progress and write its first value over the
    // authored text.
    m_TextAdapter.Init();
    ProgressBar::OnWake();
}

void TextProgressBar::OnValueChanged(Change<int> change) {
    Follow(Displayed(change.oldValue), change);
}

void TextProgressBar::OnValueChanged(Change<float> change) {
    Follow(Displayed(change.oldValue), change);
}

}  // namespace Quenloft::GUI
