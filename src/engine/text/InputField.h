#pragma once

#include <string>

#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace Engine {

class Graphic;
class TextGraphic;
enum class Key;

/// One line of text that the player edits. A tap begins editing. Return, a press elsewhere or being disabled
/// ends it; so does Escape, which first puts the earlier text back.
class InputField : public Component, public IPointerDownHandler, public IPointerClickHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Cuts it to the character limit, but does not validate it.
    void SetText(std::string_view value);

    /// In characters, not bytes; 0 for no limit.
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int value);

    /// Sees each typed character first, and may replace it, or refuse it by making it 0.
    void SetValidator(Listener<char32_t&> value) { validator = std::move(value); }

    bool IsEditing() const { return isEditing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    EventList<std::string> onValueChanged;
    EventList<std::string> onEndEdit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnFrame() override;

    void TypeIn(std::string_view typed);
    void Press(Key key);
    /// Puts `with` in place of `count` characters from `first` on, and the caret after it.
    void Replace(int first, int count, std::u32string_view with);
    void MoveCaret(int position);
    int CaretNearest(Vector2 screenPoint) const;
    void Show();

    std::string text;
    int characterLimit = 0;
    Ref<TextGraphic> label;
    Ref<Graphic> placeholder;  ///< Shown while there is no text and no editing.

    Listener<char32_t&> validator;
    bool isEditing = false;
    bool wasPressed = false;  ///< In this frame.
    std::string textBeforeEditing;
    int caret = 0;       ///< How many characters stand before it.
    float caretAge = 0;  ///< Real seconds since it last moved.
};

}  // namespace Engine
