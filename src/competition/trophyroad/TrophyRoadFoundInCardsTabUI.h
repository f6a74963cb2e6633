#pragma once

#include <concepts>
#include <memory>
#include <vector>

#include "competition/trophyroad/TrophyRoadSO.h"
#include "engine/base/Vector.h"
#include "engine/content/Type.h"
#include "engine/scene/Component.h"
#include "meta/gacha/GachaItemManagerSO.h"

class GrayscaleUI;

namespace Engine {
class GridLayoutGroup;
class Image;
class TextGraphic;
}  // namespace Engine

namespace VantorGames::PvP::TrophyRoad {

class TrophyRoadFoundInCardUI;

template <class... T>
class TrophyRoadFoundInCardsTabUI;

/// The side tab of an arena on the road: the arena's picture and number, one entry for each collectible
/// first found there, and while it is expanded the way from this arena's medals to the next arena's. Its
/// generic forms say which item families it lists.
template <>
class TrophyRoadFoundInCardsTabUI<> : public Engine::Component {
public:
    using ArenaSection = TrophyRoadSO::ArenaSection;

    static void Describe(Engine::Type<TrophyRoadFoundInCardsTabUI>& type);

    virtual void SetLocked(bool isLocked);
    /// Shows the progress only with a next arena to make progress towards.
    virtual void SetExpanding(bool shouldExpand);
    virtual void UpdateProgressView();
    /// `nextSection` is none for the road's last arena.
    virtual void Setup(Engine::Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> current,
                       std::shared_ptr<ArenaSection> next);

protected:
    void OnWake() override;

    /// An entry for every item of the families, in order, first found in the current arena.
    template <std::derived_from<GachaItemSO> T>
    void GenerateFoundInCardUIs(const std::vector<Engine::Ref<GachaItemManagerSO<T>>>& managers) {
        for (const Engine::Ref<GachaItemManagerSO<T>>& manager : managers) {
            if (!manager) {
                continue;
            }
            for (const std::shared_ptr<T>& item : manager->GenericItems()) {
                if (item && item->FoundInArena() == FoundInArenaNumber()) {
                    AddEntry(*item);
                }
            }
        }
    }

private:
    /// The 1-based number of the current arena, as items count the arena that they are found in.
    int FoundInArenaNumber() const;
    void AddEntry(const GachaItemSO& item);

    Engine::Ref<Engine::Image> arenaBackgroundImage;
    Engine::Ref<Engine::TextGraphic> arenaIndexText;
    Engine::Ref<TrophyRoadFoundInCardUI> foundInCardUIPrefab;
    Engine::Ref<Engine::RectTransform> cardsContainer;
    Engine::Ref<Engine::GridLayoutGroup> gridLayoutGroup;
    float expandCellWidth = 0;
    Engine::Ref<Engine::SceneObject> progressView;
    Engine::Ref<Engine::Image> currentFill;
    Engine::Ref<Engine::Image> highestAchievedFill;
    Engine::Ref<Engine::TextGraphic> currentRequiredMedalsText;
    Engine::Ref<Engine::TextGraphic> nextRequiredMedalsText;
    Engine::Ref<GrayscaleUI> grayscaleUI;

    Engine::Ref<TrophyRoadSO> trophyRoadSO;
    std::shared_ptr<ArenaSection> currentSection;
    std::shared_ptr<ArenaSection> nextSection;
    Engine::Vector2 defaultCellSize;
    Engine::Vector2 expandCellSize;
    std::vector<Engine::Ref<TrophyRoadFoundInCardUI>> cardUIs;
};

/// A tab that lists the items of one kind of family.
template <std::derived_from<GachaItemSO> T>
class TrophyRoadFoundInCardsTabUI<T> : public TrophyRoadFoundInCardsTabUI<> {
public:
    static void Describe(Engine::Type<TrophyRoadFoundInCardsTabUI>& type) {
        type.template Base<TrophyRoadFoundInCardsTabUI<>>();
        type.Field("gachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::gachaItemManagerSOs);
    }

    void Setup(Engine::Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> current,
               std::shared_ptr<ArenaSection> next) override {
        TrophyRoadFoundInCardsTabUI<>::Setup(road, std::move(current), std::move(next));
        GenerateFoundInCardUIs(gachaItemManagerSOs);
    }

protected:
    std::vector<Engine::Ref<GachaItemManagerSO<T>>> gachaItemManagerSOs;
};

/// A tab that lists two kinds of families, those of the first kind first.
template <std::derived_from<GachaItemSO> T1, std::derived_from<GachaItemSO> T2>
class TrophyRoadFoundInCardsTabUI<T1, T2> : public TrophyRoadFoundInCardsTabUI<> {
public:
    static void Describe(Engine::Type<TrophyRoadFoundInCardsTabUI>& type) {
        type.template Base<TrophyRoadFoundInCardsTabUI<>>();
        type.Field("type1GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::type1GachaItemManagerSOs);
        type.Field("type2GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::type2GachaItemManagerSOs);
    }

    void Setup(Engine::Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> current,
               std::shared_ptr<ArenaSection> next) override {
        TrophyRoadFoundInCardsTabUI<>::Setup(road, std::move(current), std::move(next));
        GenerateFoundInCardUIs(type1GachaItemManagerSOs);
        GenerateFoundInCardUIs(type2GachaItemManagerSOs);
    }

protected:
    std::vector<Engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
    std::vector<Engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;
};

/// A tab that lists three kinds of families, in the order of the kinds.
template <std::derived_from<GachaItemSO> T1, std::derived_from<GachaItemSO> T2,
          std::derived_from<GachaItemSO> T3>
class TrophyRoadFoundInCardsTabUI<T1, T2, T3> : public TrophyRoadFoundInCardsTabUI<> {
public:
    static void Describe(Engine::Type<TrophyRoadFoundInCardsTabUI>& type) {
        type.template Base<TrophyRoadFoundInCardsTabUI<>>();
        type.Field("type1GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::type1GachaItemManagerSOs);
        type.Field("type2GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::type2GachaItemManagerSOs);
        type.Field("type3GachaItemManagerSOs", &TrophyRoadFoundInCardsTabUI::type3GachaItemManagerSOs);
    }

    void Setup(Engine::Ref<TrophyRoadSO> road, std::shared_ptr<ArenaSection> current,
               std::shared_ptr<ArenaSection> next) override {
        TrophyRoadFoundInCardsTabUI<>::Setup(road, std::move(current), std::move(next));
        GenerateFoundInCardUIs(type1GachaItemManagerSOs);
        GenerateFoundInCardUIs(type2GachaItemManagerSOs);
        GenerateFoundInCardUIs(type3GachaItemManagerSOs);
    }

protected:
    std::vector<Engine::Ref<GachaItemManagerSO<T1>>> type1GachaItemManagerSOs;
    std::vector<Engine::Ref<GachaItemManagerSO<T2>>> type2GachaItemManagerSOs;
    std::vector<Engine::Ref<GachaItemManagerSO<T3>>> type3GachaItemManagerSOs;
};

}  // namespace VantorGames::PvP::TrophyRoad
