#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class RichText;
}  // namespace Engine

/// One row of the leaderboard: a rank, a name, the medals, the avatar with its frame and the country's flag.
/// Each setter writes straight into the row's widgets; a widget that the row lacks is left out.
class LeaderboardRow : public Engine::Component {
public:
    static constexpr int nameLength = 10;  ///< Characters shown of a name before it is cut.

    static void Describe(Engine::Type<LeaderboardRow>& type);

    /// The highest rank shown as it is; a higher one reads as the cap and a plus, "#200+".
    virtual int RankCap() const { return rankCap; }
    virtual void SetRankCap(int value) { rankCap = value; }
    virtual int Rank() const { return rank; }
    virtual void SetRank(int value);
    /// What the row shows: the name cut to `nameLength` characters, with "..." when it was longer.
    virtual std::string Name() const;
    /// Shown as the player typed it, never read as tags.
    virtual void SetName(const std::string& value);
    virtual int Medal() const { return medal; }
    /// Followed by the picture of the medal currency.
    virtual void SetMedal(int value);
    virtual Engine::Ref<Engine::Sprite> Avatar() const;
    virtual void SetAvatar(Engine::Ref<Engine::Sprite> value);
    virtual Engine::Ref<Engine::Sprite> AvatarFrame() const;
    /// Shows the frame. None shows the frame that the row was made with, or none if it had none, so that a
    /// row that showed the player's frame does not lend it to the next one in its place.
    virtual void SetAvatarFrame(Engine::Ref<Engine::Sprite> value);
    virtual Engine::Ref<Engine::Sprite> NationalFlag() const;
    virtual void SetNationalFlag(Engine::Ref<Engine::Sprite> value);
    virtual void SetRowColor(Engine::Color background, Engine::Color rankColor);

protected:
    void OnWake() override;

private:
    static Engine::Ref<Engine::Sprite> SpriteOf(Engine::Ref<Engine::Image> image);
    static void SetSpriteOf(Engine::Ref<Engine::Image> image, Engine::Ref<Engine::Sprite> sprite);

    Engine::Ref<Engine::RichText> rankText;
    Engine::Ref<Engine::RichText> nameText;
    Engine::Ref<Engine::RichText> medalText;
    Engine::Ref<Engine::Image> avatar;
    Engine::Ref<Engine::Image> avatarFrame;
    Engine::Ref<Engine::Image> nationalFlagImage;
    Engine::Ref<Engine::Image> bgImage;
    Engine::Ref<Engine::Image> rankImage;
    int rankCap = 200;

    Engine::Ref<Engine::Sprite> authoredFrame;
    bool isAuthoredFrameShown = false;
    int rank = 0;
    int medal = 0;
};
