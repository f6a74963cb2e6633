#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace VantorGames::UI {

/// A tutorial's overlay: it takes every tap except those on its targets, which it lifts above itself, and
/// places a pointing hand. At the end each target gets its own canvas settings back.
class ForceClickUI : public Engine::Component {
public:
    /// One target, with what it had before the force click.
    struct Data {
        Data() = default;
        explicit Data(Engine::Ref<Engine::SceneObject> target, bool clickable = false)
            : target(target), clickable(clickable) {}

        Engine::Ref<Engine::SceneObject> target;
        bool clickable = false;  ///< It must still take taps.

        bool defaultHasCanvas = false;
        bool defaultHasGraphicRayCaster = false;
        int defaultSortOrderValue = 0;
        bool defaultOverrideSorting = false;
        int defaultAdditionalCanvasShaderChannels = 0;
    };

    struct ForceClickHandData {
        Engine::Vector3 position;  ///< Its x and y are the hand's anchored position.
        bool isFlip = false;       ///< Shows the hand mirrored.
    };

    /// Texture coordinates 1 to 3, normal and tangent.
    static constexpr int allShaderChannels = 31;
    static constexpr int overlaySortingOrder = 998;

    static void Describe(Engine::Type<ForceClickUI>& type);

    bool IsActive() const;
    bool WasPaused() const { return wasPaused; }

    /// Ignored while one runs. Targets are lifted in list order, the last one on top. With hand data the hand
    /// is placed there and shown.
    void ForceClick(std::vector<Data> data, std::optional<ForceClickHandData> forceClickHandData,
                    bool isPauseGame);
    void DisableForceClick();

protected:
    void OnWake() override;

private:
    void Lift(Data& entry, int sortingOrder);
    static void PutBack(const Data& entry);
    void PlaceHand(const ForceClickHandData& hand);

    Engine::Ref<Engine::RectTransform> forceClickHand;
    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<Engine::Image> image;
    std::optional<std::vector<Data>> currentForce;
    Engine::Ref<Engine::Animator> player;  ///< Optional; held still while a force click runs.
    bool wasPaused = false;
};

}  // namespace VantorGames::UI
