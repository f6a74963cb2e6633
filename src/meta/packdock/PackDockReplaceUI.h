#pragma once

#include <memory>
#include <vector>

#include "engine/object/EventList.h"
#include "engine/object/Payload.h"
#include "engine/scene/Component.h"
#include "meta/packdock/GachaPackDockSlotState.h"

class CanvasGroupVisibility;
class PackDockReplaceNodeUI;

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace GachaSystem::Core {
class GachaPack;
}

/// Lets the player put an offered pack into a dock slot of choice: a slot whose pack is ready is opened
/// first, any other loses its pack. It lists one node for each slot, in slot order.
class PackDockReplaceUI : public Engine::Component {
public:
    using Pack = std::shared_ptr<GachaSystem::Core::GachaPack>;

    static void Describe(Engine::Type<PackDockReplaceUI>& type);

    /// [the offered pack]
    virtual void OnShowReplaceUI(const Engine::Payload& payload);
    /// Binds node i to slot i, letting go of what an earlier showing bound.
    virtual void Init();
    virtual void UpdateView();
    virtual void UpdateNodeSelectedState();
    virtual void OnCloseBtnClicked();
    virtual void OnNodeClicked(Engine::Ref<PackDockReplaceNodeUI> node);
    virtual void OnReplaceBtnClicked();
    virtual void OnCollectAndReplaceBtnClicked();

    Engine::EventList<Pack> OnInit;
    Engine::EventList<> OnSelectUnlockedNode;
    Engine::EventList<> OnSelectLockedNode;

protected:
    void OnWake() override;
    void OnDestroy() override;

    virtual void OnStateChanged(GachaPackDockSlotState oldState, GachaPackDockSlotState newState);

private:
    /// Takes this popup's listeners off the nodes and slots that it bound.
    void ReleaseNodes();

    Engine::Ref<CanvasGroupVisibility> canvasGroupVisibility;
    Engine::Ref<Engine::Button> closeBtn;
    Engine::Ref<Engine::Button> replaceBtn;
    Engine::Ref<Engine::Button> collectAndReplaceBtn;
    Engine::Ref<Engine::Image> thumbnailImg;
    std::vector<Engine::Ref<PackDockReplaceNodeUI>> nodes;

    Pack gachaPack;
    Engine::Ref<PackDockReplaceNodeUI> currentNodeUI;
    /// The nodes bound by the last showing, each with the slot that it was given.
    std::vector<Engine::Ref<PackDockReplaceNodeUI>> boundNodes;
};
