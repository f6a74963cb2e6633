#pragma once

#include <utility>
#include <vector>

#include "core/data/SerializedDictionary.h"
#include "engine/base/Color.h"
#include "engine/object/Listener.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
}

namespace VantorGames::Home {

/// The tab strip of the settings panel: each tab button shows its own pages and hides the others', and looks
/// selected while it is the one. The first tab is selected when the panel wakes.
class SettingsMenuContainer : public Engine::Component {
public:
    using Pages = std::vector<Engine::Ref<Engine::SceneObject>>;

    static void Describe(Engine::Type<SettingsMenuContainer>& type);

    void OnTabButtonClick(Engine::Ref<Engine::Button> button);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void ShowTab(Engine::Ref<Engine::Button> button, const Pages& pages, bool isSelected) const;

    Quenloft::SerializedDataStructure::SerializedDictionary<Engine::Ref<Engine::Button>, Pages> m_Tabs;
    Engine::Color m_OriginalBackgroundColor = Engine::Color::White();
    Engine::Color m_OrignalTextColor = Engine::Color::White();
    Engine::Color m_OnSelectedBackgroundColor = Engine::Color::White();
    Engine::Color m_OnSelectedTextColor = Engine::Color::White();

    /// The click listeners added, to take out again.
    std::vector<std::pair<Engine::Ref<Engine::Button>, Engine::Listener<>>> addedListeners;
};

}  // namespace VantorGames::Home
