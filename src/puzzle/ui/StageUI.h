#pragma once

#include <vector>

#include "engine/object/Payload.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Transform;
}  // namespace Engine

namespace Carrowind {

class StageNodeUI;

/// The row of stage dots over the level, with the bar between them, and the banner that announces each new
/// stage. The row is built afresh for every level.
class StageUI : public Engine::Component {
public:
    static void Describe(Engine::Type<StageUI>& type);

    /// A node for each of the level's stages, the first of them lit.
    void HandleOnStageInit(const Engine::Payload& payload);
    /// Moves the bar on to the stage now played and lights its node once the bar gets there.
    void HandleOnStageUpdate(const Engine::Payload& payload);

    const std::vector<Engine::Ref<StageNodeUI>>& Nodes() const { return nodes; }

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void ClearNodes();
    void ShowNextStageBanner();

    Engine::Ref<Engine::Transform> container;
    Engine::Ref<StageNodeUI> nodePrefab;
    /// Filled from 1 at the first stage down to 0 at the last.
    Engine::Ref<Engine::Image> progressBar;
    std::vector<Engine::Ref<StageNodeUI>> nodes;
    Engine::Ref<Engine::Transform> nextStageText;
};

}  // namespace Carrowind
