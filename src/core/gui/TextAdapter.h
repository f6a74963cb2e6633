#pragma once

#include <string>
#include <string_view>

#include "engine/text/RichText.h"
#include "engine/text/Text.h"

namespace Quenloft::GUI {

/// A label of either kind, written in content as just its path. It keeps the authored text as a blueprint, so
/// that the "{value}" in it can be filled any number of times.
///
/// With the type None it reads as empty and ignores writes. With another type and no label, it throws.
class TextAdapter {
public:
    enum class TextType { None, BuildIn, ExtendedText };

    static void Describe(Engine::Type<TextAdapter>& type);

    TextAdapter() = default;
    TextAdapter(TextType textType, Engine::Ref<Engine::Component> component);

    void OnAfterDeserialize();

    /// Takes the label's present text as the blueprint, so it belongs before the first write. The first use
    /// of an adapter does this by itself.
    void Init();
    bool IsInitialized() const { return isInitialized; }

    std::string GetText();
    void SetText(std::string text);

    /// While it is empty, it is taken from the label again.
    const std::string& BlueprintText();
    /// Shows the blueprint with `value` in place of every "{value}".
    void FillPlaceholder(std::string_view value);

    Engine::Ref<Engine::SceneObject> GetObject() const;
    Engine::Ref<Engine::TextGraphic> GetAdapteeText() const;

    /// T is Text or RichText; any other is logged, and gives none.
    template <class T>
    Engine::Ref<T> GetAdapteeText() const {
        if constexpr (std::is_same_v<T, Engine::Text>) {
            return m_TextBuiltIn;
        } else if constexpr (std::is_same_v<T, Engine::RichText>) {
            return m_ExtendedText;
        } else {
            LogTypeMismatch(typeid(T));
            return nullptr;
        }
    }

private:
    static void LogTypeMismatch(const std::type_info& type);

    /// False for the type None.
    bool EnsureInitialized();

    TextType m_TextType = TextType::None;
    Engine::Ref<Engine::Text> m_TextBuiltIn;
    Engine::Ref<Engine::RichText> m_ExtendedText;
    /// What the short form names. It decides the three above.
    Engine::Ref<Engine::TextGraphic> label;

    std::string m_BlueprintText;
    bool isInitialized = false;
};

}  // namespace Quenloft::GUI
