#pragma once

#include <vector>

#include "competition/trophyroad/TrophyRoadArenaSectionUI.h"
#include "core/events/EventCode.h"
#include "engine/base/Static.h"
#include "engine/scene/Component.h"

namespace Engine {
class CanvasGroup;
class ScrollView;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadPointerUI;
class TrophyRoadSO;

/// The full-screen trophy road: a section for each arena in a vertical scroll view, opened and closed by
/// event codes. Each opening animates the fills from the medals of the previous opening to those of now, and
/// a claim hands the screen over to the pack opening, after which the road opens again.
class TrophyRoadUI : public Engine::Component {
public:
    static void Describe(Engine::Type<TrophyRoadUI>& type);

    TrophyRoadUI();

    /// The viewport: the scroll content's parent.
    Engine::Ref<Engine::RectTransform> ContentParent() const;

    /// Builds the sections once, a frame after the screen starts.
    virtual void Setup();
    virtual void HandleOpened();
    virtual void HandleClosed();
    virtual void SetVisible(bool visible);

protected:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    virtual Engine::Routine CRStart();
    virtual void HandleSectionExpand(TrophyRoadArenaSectionUI::ExpandEventData data);
    virtual void HandleSectionShrink(TrophyRoadArenaSectionUI::ShrinkEventData data);
    virtual Engine::Routine CRPlayUpdatingUIAnimation();

private:
    /// Shared by every road screen for the whole run of the game, so that an opening animates from the medals
    /// of the one before, even in a screen built since.
    struct ClassState {
        bool firstTimeSetup = true;  ///< Until the first build of the run.
        float lastOpenHighestAchievedMedals = 0;
        float lastOpenCurrentMedals = 0;
    };

    void UpdateLastOpenMedals();
    /// Puts the locks right at once on the sections that the opening will not animate.
    void ShowUnlocksThatNeedNoFill();
    void SnapScrollViewAt(float yPos);
    void HandleUnpackStart();
    void HandleUnpackDone();
    void SetInertia(bool hasInertia);

    static inline Engine::Static<ClassState> classState;

    Quenloft::Events::EventCode trophyRoadOpenedEventCode;
    Quenloft::Events::EventCode trophyRoadClosedEventCode;
    Quenloft::Events::EventCode unpackStartEventCode;
    Quenloft::Events::EventCode unpackDoneEventCode;
    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<TrophyRoadArenaSectionUI> arenaSectionUIPrefab;
    Engine::Ref<Engine::ScrollView> scrollRect;
    Engine::Ref<Engine::RectTransform> scrollViewContent;
    Engine::Ref<TrophyRoadPointerUI> pointerUI;

    bool isVisible = false;
    bool isBuilt = false;
    /// An opening that came before the sections were built, and waits for them.
    bool isOpeningDeferred = false;
    std::vector<Engine::Ref<TrophyRoadArenaSectionUI>> sectionUIs;
    Engine::Ref<TrophyRoadArenaSectionUI> currentSectionUI;
};

}  // namespace VantorGames::PvP::TrophyRoad
