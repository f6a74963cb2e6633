/*
 * Gives two kinds of text component one way to be read and written, with m_TextType choosing
 * between them. A label named in the short form is sorted by OnAfterDeserialize into the reference
 * for its kind. GetText and SetText go through EnsureInitialized, which captures the blueprint
 * before a first write can replace it. FillPlaceholder starts from that blueprint and not from the
 * text on show.
 */
#include "core/gui/TextAdapter.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/base/TypeName.h"
#include "engine/content/Type.h"

using namespace Engine;

namespace Quenloft::GUI {

namespace {

// Wraps a bare value as a map with the single field `label`, which OnAfterDeserialize then
// resolves. A node that already has fields passes unchanged.
DataNode ExpandLabelPath(const DataNode& node) {
    if (!node.IsScalar()) {
        return node;
    }
    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("label", node);
    return fields;
}

}  // namespace

void TextAdapter::Describe(Type<TextAdapter>& type) {
    type.Field("textType", &TextAdapter::m_TextType);
    type.Field("textBuiltIn", &TextAdapter::m_TextBuiltIn);
    type.Field("extendedText", &TextAdapter::m_ExtendedText);
    type.Field("label", &TextAdapter::label);
    type.Shorthand(&ExpandLabelPath);
}

TextAdapter::TextAdapter(TextType textType, Ref<Component> component)
    : m_TextType(textType),
      m_TextBuiltIn(textType == TextType::BuildIn ? component.As<Text>() : nullptr),
      m_ExtendedText(textType == TextType::ExtendedText ? component.As<RichText>() : nullptr) {
    Init();
}

void TextAdapter::OnAfterDeserialize() {
    // Emptying `label` makes it a one-time input: a second call finds null and leaves the type and
    // both references as they are.
    if (const Ref<TextGraphic> named = std::exchange(label, nullptr)) {
        m_TextBuiltIn = named.As<Text>();
        m_ExtendedText = named.As<RichText>();
        m_TextType = m_TextBuiltIn ? TextType::BuildIn : TextType::ExtendedText;
    }
}

// Once "Score {value}" has been filled to "Score 5", calling this again would make "Score 5" the
// blueprint and leave no placeholder to fill.
void TextAdapter::Init() {
    if (m_TextType != TextType::None) {
        isInitialized = true;
        m_BlueprintText = GetAdapteeText()->GetText();
    }
}

bool TextAdapter::EnsureInitialized() {
    // For the type None the flag stays false, so each use tries again and an adapter given a type
    // later still starts up.
    if (!isInitialized) {
        Init();
    }
    return isInitialized;
}

std::string TextAdapter::GetText() {
    return EnsureInitialized() ? GetAdapteeText()->GetText() : std::string();
}

void TextAdapter::SetText(std::string text) {
    if (EnsureInitialized()) {
        GetAdapteeText()->SetText(std::move(text));
    }
}

const std::string& TextAdapter::BlueprintText() {
    if (m_BlueprintText.empty()) {
        m_BlueprintText = GetText();
    }
    return m_BlueprintText;
}

void TextAdapter::FillPlaceholder(std::string_view value) {
    SetText(ReplaceAll(BlueprintText(), "{value}", value));
}

// Null when the type is None or the label is missing, where reading the text of a missing label
// would throw.
Ref<SceneObject> TextAdapter::GetObject() const {
    const Ref<TextGraphic> adaptee = GetAdapteeText();
    return adaptee ? adaptee->GetObject() : nullptr;
}

Ref<TextGraphic> TextAdapter::GetAdapteeText() const {
    switch (m_TextType) {
        case TextType::BuildIn:
            return m_TextBuiltIn;
        case TextType::ExtendedText:
            return m_ExtendedText;
        case TextType::None:
            break;
    }
    return nullptr;
}

void TextAdapter::LogTypeMismatch(const std::type_info& type) {
    Log::Error("Type mismatch exception {}", ShortName(FullNameOf(type)));
}

}  // namespace Quenloft::GUI
