#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"

/// Lays a shine over the fill of the slider beside it: a copy of the fill image, drawn with a copy of the
/// shine material, that the fill masks. It sets itself up each time it is enabled, making the overlay and
/// the material only once.
class ProgressBarVFX : public Engine::Component {
public:
    static void Describe(Engine::Type<ProgressBarVFX>& type);

    void Setup();

    Engine::Ref<Engine::Image> ImageInstance() const { return imageInstance; }
    Engine::Ref<Engine::Material> MaterialInstance() const { return materialInstance; }

protected:
    void OnEnable() override;

private:
    Engine::Ref<Engine::Material> progressBarMaterial;
    /// A child of the fill image. Described, so that a copy of a live bar keeps to its own overlay.
    Engine::Ref<Engine::Image> imageInstance;
    std::shared_ptr<Engine::Material> materialInstance;
};
