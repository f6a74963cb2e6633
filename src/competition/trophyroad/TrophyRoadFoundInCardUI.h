#pragma once

#include "engine/scene/Component.h"

class GachaItemSO;

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

/// One collectible first found in an arena, in that arena's side tab: its picture, and its name and check
/// mark while the tab is expanded.
class TrophyRoadFoundInCardUI : public Engine::Component {
public:
    static void Describe(Engine::Type<TrophyRoadFoundInCardUI>& type);

    virtual void SetLocked(bool isLocked);
    virtual void SetExpanding(bool isExpanding);
    /// The check mark tells that the player owns the item.
    virtual void Setup(const GachaItemSO& item);

protected:
    void OnWake() override;

private:
    Engine::Ref<Engine::SceneObject> checkmark;
    Engine::Ref<Engine::SceneObject> expandContent;
    Engine::Ref<Engine::TextGraphic> nameText;
    Engine::Ref<Engine::Image> itemImage;
    Engine::Ref<Engine::SceneObject> lockedView;
};

}  // namespace VantorGames::PvP::TrophyRoad
