/*
 * Ties an input field to the stored player name. OnStart fills the field and listens for the end
 * of an edit; HandleEndEdit then either stores the name or puts the old one back and shows the
 * error. The error is driven by tweens on its transform alone, and each new showing or hiding
 * first finishes the tweens before it.
 */
#include "competition/profile/PlayerNameInput.h"

#include "core/persistence/PPrefVariables.h"
#include "engine/base/Utf8.h"
#include "engine/content/Type.h"
#include "engine/text/InputField.h"
#include "engine/text/TextGraphic.h"
#include "engine/tween/Tweens.h"

using namespace Engine;

namespace {

constexpr float popSeconds = 0.5f;
constexpr float errorShownSeconds = 2;
constexpr Shake errorShake{.strength = 1, .vibrato = 10, .randomness = 90, .fadesOut = true};

}  // namespace

void PlayerNameInput::Describe(Type<PlayerNameInput>& type) {
    type.Field("playerDatabase", &PlayerNameInput::playerDatabase);
    type.Field("playerName", &PlayerNameInput::playerName);
    type.Field("errorText", &PlayerNameInput::errorText);
    type.Field("ease", &PlayerNameInput::ease);
}

Ref<Transform> PlayerNameInput::Error() const {
    return errorText->GetTransform();
}

void PlayerNameInput::OnStart() {
    Error()->SetLocalScale(Vector3(0));

    field = GetComponent<InputField>();
    field->SetCharacterLimit(k_CharacterLimit);
    field->SetText(playerName->GetValue());
    // Changes each character in place, so the field holds capitals before the edit ends.
    field->SetValidator({this, [](char32_t& character) { character = Utf8::ToUpper(character); }});
    field->onEndEdit.Add({this, &PlayerNameInput::HandleEndEdit});
}

void PlayerNameInput::OnDestroy() {
    // The field is found only in OnStart, so an object destroyed before that has none.
    if (field) {
        field->onEndEdit.Remove({this, &PlayerNameInput::HandleEndEdit});
    }
}

void PlayerNameInput::HandleEndEdit(const std::string& name) {
    if (IsTakenByAnother(name)) {
        ShowError();
        field->SetText(playerName->GetValue());
        return;
    }
    HideError();
    playerName->SetValue(name);
}

bool PlayerNameInput::IsTakenByAnother(const std::string& name) const {
    for (const auto& player : playerDatabase->GetItemsAlloc()) {
        // The local player's own entry is passed over, so that entering the present name again is
        // not refused.
        if (player && !player->isLocal() && player->name() == name) {
            return true;
        }
    }
    return false;
}

void PlayerNameInput::ShowError() {
    const Ref<Transform> error = Error();
    // Finishing the old tweens first lets a second refusal start from rest, and drops a pending
    // shrink that would cut the new showing short.
    Tweens::Kill(error, Completion::Complete);
    Tweens::ShakePosition(error, popSeconds, errorShake);
    Tweens::Scale(error, 1, popSeconds).SetEase(ease);
    // The delay counts from the same moment as the pop-in: full size at 0.5 seconds, shrinking
    // from 2, gone at 2.5.
    Tweens::Scale(error, 0, popSeconds).SetDelay(errorShownSeconds);
}

void PlayerNameInput::HideError() {
    const Ref<Transform> error = Error();
    Tweens::Kill(error, Completion::Complete);
    Tweens::Scale(error, 0, popSeconds);
}
