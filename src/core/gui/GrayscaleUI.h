#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/ui/Graphic.h"

/// Greys out the graphics on and under its object, and gives them their own materials back.
class GrayscaleUI : public Engine::Component {
public:
    static void Describe(Engine::Type<GrayscaleUI>& type);

    /// Collects the graphics with their materials, once: one that is added later is never switched.
    void Init();
    void SetGrayscale(bool shouldBeGrayscale);

protected:
    void OnWake() override { Init(); }

private:
    Engine::Ref<Engine::Material> grayscaleMat;
    std::vector<Engine::Ref<Engine::Graphic>> excludeList;

    std::optional<std::vector<Engine::Ref<Engine::Graphic>>> graphics;
    /// One for each graphic. Owned, since a greyed graphic lets go of a material copied for it alone.
    std::vector<std::shared_ptr<Engine::Material>> baseMats;
};
