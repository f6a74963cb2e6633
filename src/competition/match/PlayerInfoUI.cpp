/*
 * Copies a contestant's name, avatar and flag onto the screen each time ShowInfo is called.
 * Nothing here follows the variable, so a new contestant appears only after another call.
 */
#include "competition/match/PlayerInfoUI.h"

#include "competition/match/PlayerInfoVariable.h"
#include "engine/content/Type.h"
#include "engine/text/TextGraphic.h"
#include "engine/ui/Image.h"

using namespace Engine;

void PlayerInfoUI::Describe(Type<PlayerInfoUI>& type) {
    type.Field("playerName", &PlayerInfoUI::m_PlayerName);
    type.Field("avatarImage", &PlayerInfoUI::m_AvatarImage);
    type.Field("nationalFlagImage", &PlayerInfoUI::m_NationalFlagImage);
    type.Field("infoVariableOfMine", &PlayerInfoUI::m_InfoVariableOfMine);
    type.Operation("ShowInfo", &PlayerInfoUI::ShowInfo);
}

void PlayerInfoUI::ShowInfo() {
    // Each step gives null when the one before it did, so an unset variable, an empty one and a
    // missing identity all reach the same early return.
    const auto contestant = m_InfoVariableOfMine ? m_InfoVariableOfMine->GetValue() : nullptr;
    const auto identity = contestant ? contestant->personalInfo() : nullptr;
    if (!identity) {
        return;
    }

    // A name may hold anything, tags included, and shows as it was typed.
    m_PlayerName->SetParsesTags(false);
    m_PlayerName->SetText(identity->name());
    m_AvatarImage->SetSprite(identity->avatar());
    m_NationalFlagImage->SetSprite(identity->nationalFlag());
}
