#pragma once

#include <memory>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/scene/Component.h"
#include "meta/packdock/GachaPackDockSlotState.h"

class GachaPackDockSlot;

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// One dock slot to choose in the replace popup: the picture of the pack that it holds, whether that pack is
/// ready to open, and whether it is the chosen one. A slot without a pack object shows no picture.
class PackDockReplaceNodeUI : public Engine::Component {
public:
    using Slot = std::shared_ptr<GachaPackDockSlot>;

    static void Describe(Engine::Type<PackDockReplaceNodeUI>& type);

    /// Follows this slot from now on, and no longer the one before.
    virtual void Setup(Slot slot);
    virtual void OnButtonClicked();
    virtual void Select();
    virtual void Unselect();

    Slot GachaPackDockSlot() const { return gachaPackDockSlot; }

    Engine::EventList<> OnSlotIsUnlocked;
    Engine::EventList<> OnSlotIsLocked;
    Engine::EventList<> OnSelected;
    Engine::EventList<> OnUnselected;
    Engine::CallbackList<Engine::Ref<PackDockReplaceNodeUI>> OnClicked;

protected:
    void OnDestroy() override;

    virtual void OnStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);

private:
    void TellLock();
    void Release();

    Engine::Ref<Engine::Image> thumbnailImg;
    Engine::Ref<Engine::Button> button;
    Slot gachaPackDockSlot;
};
