/*
 * Fills the widgets of one leaderboard row and keeps the few values that the widgets cannot give
 * back. Rank and medal count are held as numbers beside their text, while name and pictures are
 * read back from the widgets themselves. OnWake has to run before the first SetAvatarFrame, since
 * it notes the frame that later calls fall back on.
 */
#include "competition/leaderboard/LeaderboardRow.h"

#include <fmt/format.h>

#include "core/helpers/extensions/TextExtensions.h"
#include "engine/content/Type.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "shell/economy/CurrencyManager.h"
#include "shell/economy/CurrencySO.h"

using namespace Engine;

void LeaderboardRow::Describe(Type<LeaderboardRow>& type) {
    type.Field("rankText", &LeaderboardRow::rankText);
    type.Field("nameText", &LeaderboardRow::nameText);
    type.Field("medalText", &LeaderboardRow::medalText);
    type.Field("avatar", &LeaderboardRow::avatar);
    type.Field("avatarFrame", &LeaderboardRow::avatarFrame);
    type.Field("nationalFlagImage", &LeaderboardRow::nationalFlagImage);
    type.Field("bgImage", &LeaderboardRow::bgImage);
    type.Field("rankImage", &LeaderboardRow::rankImage);
    type.Field("RankCap", &LeaderboardRow::rankCap);
}

// Taken before any player's frame is set; afterwards the widget no longer tells what the row was
// made with.
void LeaderboardRow::OnWake() {
    if (avatarFrame) {
        authoredFrame = avatarFrame->GetSprite();
        isAuthoredFrameShown = avatarFrame->IsEnabled();
    }
}

void LeaderboardRow::SetRank(int value) {
    rank = value;
    if (rankText) {
        // The cap itself still shows plainly: with a cap of 200, 200 gives "#200" and 201 gives
        // "#200+". Rank() keeps returning 201.
        rankText->SetText("#" + (value > rankCap ? fmt::format("{0}+", rankCap) : std::to_string(value)));
    }
}

std::string LeaderboardRow::Name() const {
    return nameText ? nameText->GetText() : std::string();
}

void LeaderboardRow::SetName(const std::string& value) {
    if (nameText) {
        // Tags are turned off before the text goes in, so a name such as "<b>Al" appears with its
        // brackets.
        nameText->SetParsesTags(false);
        nameText->SetText(ExtensionMethods::GetNameTruncate(value, nameLength));
    }
}

void LeaderboardRow::SetMedal(int value) {
    medal = value;
    if (!medalText) {
        return;
    }
    const Ref<CurrencyManager> currencies = CurrencyManager::Instance();
    const Ref<CurrencySO> medals = currencies ? currencies->GetCurrencySO(CurrencyType::Medal) : nullptr;
    // Without the currency manager or the medal currency, the number stands alone.
    medalText->SetText(std::to_string(value) + (medals ? medals->TMPSprite() : std::string()));
}

Ref<Sprite> LeaderboardRow::Avatar() const {
    return SpriteOf(avatar);
}

void LeaderboardRow::SetAvatar(Ref<Sprite> value) {
    SetSpriteOf(avatar, value);
}

Ref<Sprite> LeaderboardRow::AvatarFrame() const {
    return SpriteOf(avatarFrame);
}

void LeaderboardRow::SetAvatarFrame(Ref<Sprite> value) {
    if (avatarFrame) {
        avatarFrame->SetSprite(value ? value : authoredFrame);
        // Enabled state follows the sprite: a given frame always shows, even where the row was
        // made with its frame image switched off.
        avatarFrame->SetEnabled(value || isAuthoredFrameShown);
    }
}

Ref<Sprite> LeaderboardRow::NationalFlag() const {
    return SpriteOf(nationalFlagImage);
}

void LeaderboardRow::SetNationalFlag(Ref<Sprite> value) {
    SetSpriteOf(nationalFlagImage, value);
}

void LeaderboardRow::SetRowColor(Color background, Color rankColor) {
    if (bgImage) {
        bgImage->SetColor(background);
    }
    if (rankImage) {
        rankImage->SetColor(rankColor);
    }
}

Ref<Sprite> LeaderboardRow::SpriteOf(Ref<Image> image) {
    return image ? image->GetSprite() : nullptr;
}

void LeaderboardRow::SetSpriteOf(Ref<Image> image, Ref<Sprite> sprite) {
    if (image) {
        image->SetSprite(sprite);
    }
}
