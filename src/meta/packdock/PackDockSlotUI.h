#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "core/gui/TextAdapter.h"
#include "engine/object/EventList.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "meta/packdock/GachaPackDockSlot.h"
#include "meta/packdock/SpeedUpPrice.h"
#include "meta/rewards/TimeSpanFormat.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace GachaSystem::Core {
class GachaPack;
}

/// One slot of the dock on screen: a container for each state, the pack's picture, name and unlock time,
/// and while the slot unlocks the price of skipping the rest, checked every frame. It refreshes when its
/// slot changes state or takes another pack. A click opens an unlocked pack and tells the info popup.
class PackDockSlotUI : public Engine::Component {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    static void Describe(Engine::Type<PackDockSlotUI>& type);

    virtual void HandleBtnClicked();
    virtual void OnGachaPackDockUpdated();
    virtual void OnAddPackToDock(const Engine::Payload& payload);
    /// Shows the dock's slot at that index from now on.
    virtual void Initialize(int index);
    virtual void InitView();
    virtual void OnStateChanged(const Engine::Payload& payload);
    /// Whether the slot's state differs from the one shown; it is taken as shown.
    virtual bool IsCanUpdate();
    virtual void UpdateView();

    /// Looked up at the dock on every use.
    Slot GetSlot() const;

    /// Every frame while the slot unlocks.
    Engine::EventList<Slot> OnUpdateRemainingTime;

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual Engine::Routine CR_Unlocking();

private:
    /// The slot holds another pack object than the one that InitView last showed.
    bool ShowsAnotherPack() const;
    void StopUnlocking();

    Quenloft::SerializedDataStructure::SerializedDictionary<GachaPackDockSlotState,
                                                            Engine::Ref<Engine::SceneObject>>
        stateContainers;
    /// Shown in place of every state's container while the slot holds a pack that the game does not know.
    Engine::Ref<Engine::SceneObject> unavailableContainer;
    /// Left to the content: the code never writes it.
    Quenloft::GUI::TextAdapter unlockedRemainingTimeTxt;
    std::vector<Quenloft::GUI::TextAdapter> unlockedDurationTxtList;
    std::vector<Quenloft::GUI::TextAdapter> namePackTxtList;
    std::vector<Engine::Ref<Engine::Image>> thumbnailImgList;
    Quenloft::GUI::TextAdapter speedUpPriceTxt;
    TimeSpanFormat timeSpanFormat;
    std::string speedUpPriceFormat = SpeedUpPrice::defaultFormat;

    Engine::Ref<Engine::Button> m_Button;
    int gachaPackDockSlotIndex = 0;
    Engine::RoutineHandle unlockingCoroutine;
    GachaPackDockSlotState currentGachaPackDockSlotState = GachaPackDockSlotState::None;
    Engine::Ref<GachaSystem::Core::GachaPack> shownGachaPack;
};
