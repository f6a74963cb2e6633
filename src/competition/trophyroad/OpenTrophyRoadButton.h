#pragma once

#include "core/gui/TextAdapter.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadSO;

/// The home screen's way onto the trophy road: the progress through the highest unlocked arena, the medal
/// count, and a badge with the number of rewards that wait to be claimed. It counts again whenever the road
/// closes.
class OpenTrophyRoadButton : public Engine::Component {
public:
    static void Describe(Engine::Type<OpenTrophyRoadButton>& type);

    virtual void UpdateView();
    void HandleTrophyRoadClosed() { UpdateView(); }

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual Engine::Routine CRStart();

private:
    /// Its authored text holds "{value}", where the medals go.
    Quenloft::GUI::TextAdapter currentMedalsText;
    Engine::Ref<Engine::Image> currentProgressImage;
    Engine::Ref<Engine::Image> highestAchievedProgressImage;
    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    /// Its parent is the badge.
    Engine::Ref<Engine::TextGraphic> claimableCountText;
};

}  // namespace VantorGames::PvP::TrophyRoad
