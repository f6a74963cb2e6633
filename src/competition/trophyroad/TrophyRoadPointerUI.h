#pragma once

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class TextGraphic;
}

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadSO;

/// The player's marker on the road, which follows the anchor of the section that the road is focused on. It
/// pops up with the current medals in a bubble that stays for a while.
class TrophyRoadPointerUI : public Engine::Component {
public:
    static void Describe(Engine::Type<TrophyRoadPointerUI>& type);

    Engine::Ref<Engine::Transform> Anchor() const { return anchor; }
    void SetAnchor(Engine::Ref<Engine::Transform> value) { anchor = value; }

    /// Scales in with the medals as they are now; `withAmount` then opens the bubble.
    virtual void Show(bool withAmount);
    virtual void Hide();
    virtual void ShowMedalsAmount();
    virtual void HideMedalsAmount();
    virtual void SetMedalsAmountVisible(bool isVisible);

protected:
    void OnWake() override;
    void OnStart() override;

private:
    void OnFrame() override;
    void OnLateFrame() override;

    void RefreshMedalsTexts();

    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    Engine::Ref<Engine::TextGraphic> medalsAmountText;
    Engine::Ref<Engine::TextGraphic> avatarMedalsAmountText;
    Engine::Ref<Engine::RectTransform> background;
    float backgroundWrappingTextPadding = 0;
    float showingTextTime = 2;  ///< Seconds of game time.
    Engine::Ref<Engine::Transform> anchor;

    Engine::Vector2 defaultBackgroundSize;
    Engine::Vector2 extendedBackgroundSize;
    bool isShowing = false;
    float showTimer = -1;
};

}  // namespace VantorGames::PvP::TrophyRoad
