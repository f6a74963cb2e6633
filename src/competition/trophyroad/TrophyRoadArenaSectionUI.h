#pragma once

#include <memory>
#include <vector>

#include "competition/trophyroad/TrophyRoadSO.h"
#include "engine/object/CallbackList.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadArenaBannerUI;
class TrophyRoadRewardUI;

template <class... T>
class TrophyRoadFoundInCardsTabUI;

/// One arena on the road's scroll view: its banner, a row for each milestone with its reward, a row for the
/// next arena's medals, and two fills (the highest medals and the current ones) whose heights map medals onto
/// the rows. Everything is laid out upwards from the section's foot, one row pitch apart. A side tab lists
/// the collectibles first found in the arena.
class TrophyRoadArenaSectionUI : public Engine::Component {
public:
    using ArenaSection = TrophyRoadSO::ArenaSection;
    using Milestone = TrophyRoadSO::Milestone;

    /// One row: the arena's own, a milestone's, or the next arena's.
    class MilestoneUI {
    public:
        /// Activates the row and finds its text.
        explicit MilestoneUI(Engine::Ref<Engine::RectTransform> row);

        float PosY() const;
        void SetPosY(float value);
        float RequiredAmount() const { return requiredAmount; }
        /// Also writes it into the row's text.
        void SetRequiredAmount(float value);

        Engine::Ref<Engine::RectTransform> rectTransform;
        Engine::Ref<Engine::TextGraphic> requiredAmountText;
        Engine::Ref<TrophyRoadRewardUI> rewardUI;

    private:
        float requiredAmount = 0;
    };

    /// A bar whose height is its image's.
    struct Fill {
        static void Describe(Engine::Type<Fill>& type);

        float Height() const;
        void SetHeight(float value) const;
        Engine::Ref<Engine::RectTransform> RectTransform() const;

        Engine::Ref<Engine::Image> fillImage;
    };

    struct ExpandEventData {
        Engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
    };
    struct ShrinkEventData {
        Engine::Ref<TrophyRoadArenaSectionUI> sectionUI;
    };

    static void Describe(Engine::Type<TrophyRoadArenaSectionUI>& type);

    virtual float Height() const { return height; }
    virtual void SetHeight(float value) { height = value; }
    /// Its place in the scroll content, from the content's foot.
    virtual float PosY() const;
    virtual void SetPosY(float value);

    const std::vector<std::shared_ptr<Milestone>>& SectionMilestones() const { return section->Milestones(); }
    Engine::Ref<Engine::RectTransform> PointerAnchor() const { return pointerAnchor; }
    const Fill& CurrentFill() const { return currentfill; }
    bool IsCurrentFillFull() const;

    virtual void Setup(Engine::Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> arenaSection);
    /// Ignored when the tab already stands so.
    virtual void SetExpanding(bool shouldExpand);
    void Expand() { SetExpanding(true); }
    void Shrink() { SetExpanding(false); }

    virtual void UpdateLockedViewsImmediately();
    /// Puts fills, locks and rewards in their final state at once, whatever was animating.
    virtual void UpdateUIImmediately();
    virtual void UpdateFillsImmediately(float highestAchievedMedals, float currentMedals);
    /// Whether either fill stands elsewhere than those medals would put it.
    virtual bool NeedUpdate(float highestAchievedMedals, float currentMedals) const;
    /// Never below the arena's own row, never above the section.
    virtual float GetFillHeightFromMedals(float medals) const;

    /// Run by the screen. Entering the arena clears its dark layer with confetti first, and the first
    /// rewarded row that the fill passes plays its own animation on the way.
    virtual Engine::Routine CRPlayUpdatingHighestAchievedFillAnimation(float highestAchievedMedals);
    virtual Engine::Routine CRPlayUpdatingCurrentFillAnimation(float currentMedals);

    Engine::CallbackList<ExpandEventData> OnExpand;
    Engine::CallbackList<ShrinkEventData> OnShrink;

protected:
    void OnWake() override;

    virtual void SetupCardsTab();

private:
    MilestoneUI& AddRow(float posY, float requiredAmount);
    void ClearTweens();
    Engine::Routine WaitForFillTween(Fill fill, float target);
    Engine::Tween FillTween(const Fill& fill, float target) const;
    bool IsDarkLayerShown() const;

    float spacing = 100;
    Engine::Ref<TrophyRoadRewardUI> rewardUIPrefab;
    Engine::Ref<Engine::RectTransform> upcomingContentLabelPrefab;
    Engine::Ref<TrophyRoadArenaBannerUI> bannerUI;
    Engine::Ref<Engine::RectTransform> milestoneBase;
    Engine::Ref<Engine::RectTransform> pointerAnchor;
    Fill fillBackground;
    Fill currentfill;
    Fill highestAchievedFill;
    Engine::Ref<TrophyRoadFoundInCardsTabUI<>> cardsTabUI;
    Engine::Ref<Engine::RectTransform> expandableTab;
    float expandTabWidth = 0;
    Engine::Ref<Engine::Image> shrinkTrigger;
    Engine::Ref<Engine::Image> darkLayer;

    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    std::shared_ptr<ArenaSection> lastSection;
    std::shared_ptr<ArenaSection> section;
    std::shared_ptr<ArenaSection> nextSection;
    std::vector<MilestoneUI> milestoneUIs;
    float defaultTabWidth = 0;
    bool isExpanding = false;
    std::vector<Engine::Tween> tweens;
    float height = 0;
};

}  // namespace VantorGames::PvP::TrophyRoad
