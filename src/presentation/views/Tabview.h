#pragma once

#include <vector>

#include "engine/scene/RectTransform.h"

namespace VantorGames {

/// The pages of a tab bar, one for each tab. A change of tab slides the current page out sideways and the new
/// one in from the other side, at constant speed.
class Tabview : public Engine::Component {
public:
    static void Describe(Engine::Type<Tabview>& type);

    /// Slides to the page, held to the pages there are. A change during a slide starts another at once.
    void ChangeTab(int tab);
    int GetTabCount() const { return static_cast<int>(rectTransforms.size()); }
    int CurrentTab() const { return currentTab; }
    /// Whether a slide is running.
    bool AnimatonIsRunning() const;

private:
    Engine::Ref<Engine::RectTransform> SelfRect();
    Engine::Routine Slide(int from, int to);

    std::vector<Engine::Ref<Engine::RectTransform>> rectTransforms;  ///< By tab index.
    float snappingTime = 0.2f;                                       ///< Seconds.
    Engine::Ref<Engine::RectTransform> selfRect;
    int currentTab = 0;
    /// Of the slides started, of which more than one may run. A slide that its object's deactivation cut
    /// short no longer counts as running.
    std::vector<Engine::RoutineHandle> slides;
};

}  // namespace VantorGames
