#pragma once

#include <string>

#include "core/gui/ProgressBar.h"
#include "core/gui/TextAdapter.h"
#include "engine/base/Enum.h"

namespace Quenloft::GUI {

/// Writes a progress as a text such as "Cards 35/100", and counts to each new value.
class TextProgressBar : public ProgressBar {
public:
    /// The pieces of the text, which stand in this order.
    enum class TextFormat { None = 0, Prefix = 1, Value = 2, MaxValue = 4, Postfix = 8 };

    friend void Describe(Engine::Enum<TextFormat>& type) {
        type.Flags()
            .Members<TextFormat::None, TextFormat::Prefix, TextFormat::Value, TextFormat::MaxValue,
                     TextFormat::Postfix>();
    }

    static void Describe(Engine::Type<TextProgressBar>& type);

    void SetValueImmediately(int value) override;
    void SetValueImmediately(float value) override;

protected:
    void OnWake() override;
    void OnValueChanged(Change<int> change) override;
    void OnValueChanged(Change<float> change) override;

private:
    template <class T>
    void Write(T value, std::string_view numberFormat);

    TextAdapter m_TextAdapter;
    TextFormat m_Format = TextFormat::Value;
    std::string m_Prefix;
    std::string m_Postfix;

    std::string m_TextValue;
};

}  // namespace Quenloft::GUI
