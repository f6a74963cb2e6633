#pragma once

#include "core/data/SerializedDictionary.h"
#include "core/gui/TextAdapter.h"
#include "engine/base/Color.h"
#include "meta/items/RarityType.h"
#include "meta/unpack/AbstractCardController.h"

namespace Engine {
class Image;
}

namespace VantorGames::UnpackAnimation {

/// The card view of the opening and of its summary cells: the card's picture and name, how many it stands
/// for, on a background of its rarity's colour.
class CardController : public AbstractCardController {
public:
    using RarityColors = Quenloft::SerializedDataStructure::SerializedDictionary<RarityType, Engine::Color>;

    static void Describe(Engine::Type<CardController>& type);

    /// Fills the view at once: it has no reveal of its own, so its animation has ended when this returns.
    void Setup(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo, bool isInSummary) override;
    /// The title always shows.
    void ToggleTitleVisibility(bool isVisible) override;

private:
    /// The whole amount for currency, as in "+15K", and the count for anything else, as in "x3".
    static std::string QuantityText(const GachaSystem::Core::DuplicateGachaCardsGroup& cardInfo);

    Engine::Ref<Engine::Image> m_BackgroundImage;
    Engine::Ref<Engine::Image> m_ThumbnailImage;
    Quenloft::GUI::TextAdapter m_TitleText;
    Quenloft::GUI::TextAdapter m_CardQuantityText;
    /// A rarity without a colour gets a transparent background.
    RarityColors m_BackgroundColorDictionary;
};

}  // namespace VantorGames::UnpackAnimation
