#pragma once

#include <functional>
#include <vector>

#include "engine/object/CallbackList.h"
#include "engine/object/EventList.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

namespace VantorGames {

/// Makes a row of buttons into tabs. A click asks the owner, through the callback given to Init, whether the
/// tab may change; only then does it become the current one and get its background lit.
class TabbarController : public Engine::Component {
public:
    /// A tab's button, and the picture shown behind it only while it is the current tab.
    struct TabButton {
        static void Describe(Engine::Type<TabButton>& type);

        Engine::Ref<Engine::Button> btn;
        Engine::Ref<Engine::Image> bg;
    };

    static void Describe(Engine::Type<TabbarController>& type);

    /// Until this is called no tab changes.
    void Init(std::function<bool(int)> callback);
    /// Nothing for the current tab, or when the owner refuses the new one.
    void ChangeTab(int newIndex);
    int CurrentIndex() const { return currentIndex; }

    /// After the current tab has changed.
    Engine::EventList<> TabIndexChanged;
    /// After each click on a tab, allowed or not, with its index.
    Engine::CallbackList<int> TabButtonClicked;

protected:
    void OnWake() override;

private:
    std::vector<TabButton> tabButtons;
    /// Given the tab asked for, says whether it may become current.
    std::function<bool(int)> ChangeTabIndex;
    int currentIndex = 0;
};

}  // namespace VantorGames
