#pragma once

#include "engine/scene/Component.h"

class GrayscaleUI;
class PvPArenaSO;

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

/// The banner at the foot of an arena's section: its picture, its number, its name and the medals that open
/// it, grey while it is locked.
class TrophyRoadArenaBannerUI : public Engine::Component {
public:
    static void Describe(Engine::Type<TrophyRoadArenaBannerUI>& type);

    virtual void SetLocked(bool isLocked);
    /// `height` is the section's row pitch. An arena without an unlock rule shows no medals.
    virtual void Setup(float height, const PvPArenaSO& arenaSO);

private:
    Engine::Ref<Engine::Image> arenaBackgroundImage;
    Engine::Ref<Engine::Image> infoBackgroundImage;
    Engine::Ref<Engine::TextGraphic> arenaIndexText;
    /// Optional: the arena's display name.
    Engine::Ref<Engine::TextGraphic> arenaNameText;
    Engine::Ref<Engine::TextGraphic> requiredAmountText;
    Engine::Ref<GrayscaleUI> grayscaleUI;
};

}  // namespace VantorGames::PvP::TrophyRoad
