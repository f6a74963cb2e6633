/*
 * Lets the player edit a line of text and mirrors it in a label. Each frame `OnFrame` passes the
 * input events to `TypeIn` and `Press`, which change the text through `Replace` and `SetText`, and
 * the latter tells the listeners. `MoveCaret` and `Show` bring the label up to date. Listeners may
 * end the editing at any point, so the loops check `isEditing` again as they go. A shared
 * reference to the field last edited makes sure that starting one ends another.
 */
#include "engine/text/InputField.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Static.h"
#include "engine/base/Utf8.h"
#include "engine/content/Type.h"
#include "engine/input/Input.h"
#include "engine/routines/Time.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScreenSpace.h"

namespace Engine {
namespace {

constexpr float blinkSeconds = 1;

/// There is one keyboard.
Static<Ref<InputField>> fieldInUse;

// Covers 0 as well, which is how a refused character is recognised.
bool IsControl(char32_t character) {
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.ExecutionOrder(engineOrder);
    type.Field("text", &InputField::text);
    type.Field("characterLimit", &InputField::characterLimit);
    type.Field("label", &InputField::label);
    type.Field("placeholder", &InputField::placeholder);
    type.Field("onValueChanged", &InputField::onValueChanged);
    type.Field("onEndEdit", &InputField::onEndEdit);
    type.Operation("BeginEditing", &InputField::BeginEditing);
    type.Operation("EndEditing", &InputField::EndEditing);
}

void InputField::SetText(std::string_view value) {
    std::string kept = characterLimit > 0 ? Utf8::Left(value, characterLimit) : std::string(value);
    // Setting the same text again calls no listener and leaves the caret alone.
    if (kept == text) {
        return;
    }

    text = std::move(kept);
    // Brings the caret back into a text that may be shorter and refreshes the label, before the
    // listeners hear of the change.
    MoveCaret(caret);
    onValueChanged.Invoke(text);
}

void InputField::SetCharacterLimit(int value) {
    characterLimit = value;
    SetText(text);
}

void InputField::BeginEditing() {
    if (isEditing || !IsActiveAndEnabled()) {
        return;
    }
    // The field found here may have stopped editing long ago, or be this one; `EndEditing` then
    // returns at once. The call has to come before `SetTyping(true)`, because ending the other
    // field turns typing off.
    if (const Ref<InputField> other = std::exchange(*fieldInUse, this)) {
        other->EndEditing();
    }

    isEditing = true;
    textBeforeEditing = text;
    Input::SetTyping(true);
    MoveCaret(Utf8::Length(text));
}

void InputField::EndEditing() {
    if (!isEditing) {
        return;
    }

    // Cleared first, so that a listener that disables the field or ends editing again does not
    // bring about a second `onEndEdit`.
    isEditing = false;
    Input::SetTyping(false);
    Show();
    onEndEdit.Invoke(text);
}

void InputField::OnPointerDown(const PointerEventData&) {
    wasPressed = true;
}

void InputField::OnPointerClick(const PointerEventData& event) {
    // The first tap leaves the caret at the end, where a finger could hardly have put it.
    if (isEditing) {
        MoveCaret(CaretNearest(event.position));
    } else if (CanvasGroup::AllowsInteraction(GetObject())) {
        BeginEditing();
    }
}

void InputField::OnEnable() {
    Show();
}

void InputField::OnDisable() {
    EndEditing();
}

void InputField::OnFrame() {
    // Taken and cleared even when not editing, so that a press never counts for a later frame.
    const bool isPressHere = std::exchange(wasPressed, false);
    if (!isEditing) {
        return;
    }

    for (const InputEvent& event : Input::Events()) {
        // Return or Escape may end the editing halfway through the events; the rest must then not
        // reach the text.
        if (isEditing && event.kind == InputEvent::Kind::Text) {
            TypeIn(event.text);
        } else if (isEditing && event.kind == InputEvent::Kind::KeyDown) {
            Press(event.key);
        }
    }
    if (Input::WasPointerPressed() && !isPressHere) {
        EndEditing();
    }

    caretAge += Time::UnscaledDelta();
    Show();
}

void InputField::TypeIn(std::string_view typed) {
    for (char32_t character : Utf8::Decode(typed)) {
        // A full text refuses the character here. Left to `SetText`, an "x" typed before "abc"
        // with a limit of 3 would push out the "c".
        if (!isEditing || (characterLimit > 0 && Utf8::Length(text) >= characterLimit)) {
            return;
        }
        // Control characters never reach the validator. The second check catches what the
        // validator itself has turned into one.
        if (!IsControl(character)) {
            validator(character);
        }
        if (!IsControl(character)) {
            Replace(caret, 0, {&character, 1});
        }
    }
}

void InputField::Press(Key key) {
    switch (key) {
        case Key::Backspace:
            // At the start of the text this becomes a count of 0 and changes nothing.
            return Replace(std::max(0, caret - 1), std::min(caret, 1), {});
        case Key::Delete:
            return Replace(caret, 1, {});
        case Key::Left:
            return MoveCaret(caret - 1);
        case Key::Right:
            return MoveCaret(caret + 1);
        case Key::Home:
        case Key::Up:
            return MoveCaret(0);
        case Key::End:
        case Key::Down:
            return MoveCaret(Utf8::Length(text));
        case Key::Escape:
            // Restored before the editing ends, so that `onEndEdit` gets the earlier text.
            SetText(textBeforeEditing);
            return EndEditing();
        case Key::Return:
            return EndEditing();
        default:
            return;
    }
}

void InputField::Replace(int first, int count, std::u32string_view with) {
    // Works on decoded characters, since the caret counts those and not bytes. `first` must not
    // lie beyond the end, or the standard `replace` throws.
    const std::u32string characters = Utf8::Decode(text).replace(first, count, with);
    // Set before `SetText`, which clamps the caret and shows it. Typing one character at 2 leaves
    // it at 3.
    caret = first + static_cast<int>(with.size());
    SetText(Utf8::Encode(characters));
}

void InputField::MoveCaret(int position) {
    caret = std::clamp(position, 0, Utf8::Length(text));
    caretAge = 0;
    Show();
}

int InputField::CaretNearest(Vector2 screenPoint) const {
    const std::optional<Vector2> point =
        label ? ScreenSpace::ToLocal(label->GetRectTransform(), screenPoint) : std::nullopt;
    if (!point) {
        return caret;
    }

    const std::vector<Vector2>& pens = label->GetLayout().pens;
    const auto distance = [&point](Vector2 pen) { return std::abs(pen.x - point->x); };
    // The index of the nearest pen is the caret position. Without pens it is 0.
    return static_cast<int>(std::ranges::min_element(pens, {}, distance) - pens.begin());
}

void InputField::Show() {
    if (label) {
        // Lit for the first half of each second: at an age of 2.3 it shows, at 2.7 it does not.
        // Every move resets the age, so a moving caret stays visible.
        const bool isCaretLit = isEditing && std::fmod(caretAge, blinkSeconds) < blinkSeconds / 2;
        label->SetParsesTags(false);
        label->SetWraps(false);
        label->SetText(text);
        label->SetCaret(isCaretLit ? std::optional(caret) : std::nullopt);
    }
    if (placeholder) {
        placeholder->SetEnabled(text.empty() && !isEditing);
    }
}

}  // namespace Engine
