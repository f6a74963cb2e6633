#pragma once

#include "core/gui/TextAdapter.h"
#include "engine/scene/Component.h"

class PPrefIntVariable;

namespace Carrowind {

/// The label that names the level being played, from the player's progress.
class LevelUI : public Engine::Component {
public:
    static void Describe(Engine::Type<LevelUI>& type);

    void HandleOnInitLevel();

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    Engine::Ref<PPrefIntVariable> currentLevelIndex;  ///< The list index of the last level won.
    Quenloft::GUI::TextAdapter levelText;
};

}  // namespace Carrowind
