#pragma once

#include <memory>
#include <string>

#include "competition/leaderboard/LeaderboardRow.h"
#include "competition/leaderboard/PersonalInfo.h"
#include "core/data/ListVariable.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class PPrefStringVariable;

namespace Engine {
class InputField;
class TextGraphic;
}  // namespace Engine

/// Lets the player edit the stored name in the input field on its object, in capitals and at most
/// k_CharacterLimit characters. A name that a bot of the player database bears is refused with a shake of
/// the error text, and the stored name comes back.
class PlayerNameInput : public Engine::Component {
public:
    static constexpr int k_CharacterLimit = 13;
    /// Where the leaderboard's rows cut a name.
    static constexpr int k_LeaderboardCharacterTruncate = LeaderboardRow::nameLength;

    static void Describe(Engine::Type<PlayerNameInput>& type);

    Engine::Ref<Engine::Transform> Error() const;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void HandleEndEdit(const std::string& name);
    /// Someone of the database other than the player on this device bears exactly this name.
    bool IsTakenByAnother(const std::string& name) const;
    void ShowError();
    void HideError();

    Engine::Ref<ListVariable<std::shared_ptr<PersonalInfo>>> playerDatabase;
    Engine::Ref<PPrefStringVariable> playerName;
    /// Hidden at scale zero; it pops in and shakes when a name is refused.
    Engine::Ref<Engine::TextGraphic> errorText;
    Engine::Ease ease = Engine::Ease::OutBack;  ///< Of the error's pop-in.

    Engine::Ref<Engine::InputField> field;
};
