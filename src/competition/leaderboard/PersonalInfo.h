#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Object.h"
#include "engine/render/Sprite.h"

/// Whoever can stand on the leaderboard or meet the player in a match: the player on this device, a bot
/// authored with the game, or a bot made up on the spot. Identities are shared, and kept as shared pointers.
class PersonalInfo : public Engine::Record {
public:
    /// Only the player on this device.
    virtual bool isLocal() const = 0;
    /// What tells one player from another; a bot's is its name.
    virtual std::string userId() const = 0;
    /// Shown as it stands: any characters, never read as markup.
    virtual std::string name() const = 0;
    virtual Engine::Ref<Engine::Sprite> avatar() const = 0;
    /// Drawn over the avatar; may be none.
    virtual Engine::Ref<Engine::Sprite> avatarFrame() const = 0;
    /// Two letters, only ever a key into the flag table.
    virtual std::string countryCode() const = 0;
    virtual Engine::Ref<Engine::Sprite> nationalFlag() const = 0;
    /// The player's points, which are medals. May be any float, NaN included, when a stored value is bad.
    virtual float GetTotalNumOfPoints() const = 0;
    virtual void SetTotalNumOfPoints(float amount) = 0;

protected:
    PersonalInfo() = default;
};

using PersonalInfoList = std::vector<std::shared_ptr<PersonalInfo>>;
