#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// The sun of a scene, shining along its object's z axis.
class Light : public Component, public Lighting {
public:
    static void Describe(Type<Light>& type);

    /// That of the light enabled last on one of these layers; without one, the default.
    static Lighting For(LayerMask layers);

    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float intensity = 1;  ///< Multiplies the key light alone.
};

}  // namespace Engine
