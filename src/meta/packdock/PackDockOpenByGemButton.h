#pragma once

#include <memory>
#include <string>

#include "core/data/ValueDataChanged.h"
#include "core/gui/TextAdapter.h"
#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "meta/packdock/SpeedUpPrice.h"
#include "shell/economy/ResourceLocation.h"

class CurrencySO;
class GachaPackDockSlot;

namespace Engine {
class Button;
}

namespace GachaSystem::Core {
class GachaPack;
}

/// Opens a pack at once for the speed-up currency: a dock slot's pack for what is left of its unlock, or a
/// pack on its own for its whole unlock time. It says whether the player can afford it, as the balance
/// changes.
class PackDockOpenByGemButton : public Engine::Component {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;
    using Pack = std::shared_ptr<GachaSystem::Core::GachaPack>;

    static void Describe(Engine::Type<PackDockOpenByGemButton>& type);

    virtual void OnButtonClicked();
    virtual void OpenNow();
    virtual void Setup(Slot gachaPackDockSlot);
    virtual void Setup(Pack gachaPack);
    /// Prices what it is set up with; with nothing, the price stays as it was.
    virtual void UpdateView();

    int Price() const { return price; }

    Engine::EventList<> OnEnoughGem;
    Engine::EventList<> OnNotEnoughGem;
    Engine::EventList<> OnEnoughGemClicked;
    Engine::EventList<> OnNotEnoughGemClicked;
    Engine::EventList<> OnOpenNow;

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void OnGemChanged(Quenloft::Events::ValueDataChanged<float> change);

private:
    bool IsAffordable() const;
    void TellAffordability();

    Quenloft::GUI::TextAdapter priceToOpen;
    std::string priceToOpenFormat = SpeedUpPrice::defaultFormat;
    Engine::Ref<Engine::Button> button;
    ResourceLocation resourceLocation = ResourceLocation::None;
    std::string itemID;

    Slot gachaPackDockSlot;
    Pack gachaPack;
    int price = 0;
    Engine::Ref<CurrencySO> gemCurrencySO;
};
