#pragma once

#include <memory>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/DrawQueue.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The base of whatever cameras draw in the world. A subclass that overrides OnEnable or OnDisable calls
/// these.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);
    static const std::vector<Ref<Renderer>>& Enabled();

    /// What it is drawn with, which others may be too.
    Ref<Material> SharedMaterial() const { return material; }
    void SetSharedMaterial(Ref<Material> value);
    /// A material that only this renderer has: the first call swaps in a copy. Empty when it has none.
    Ref<Material> OwnMaterial();

    /// Values that replace the material's, for this renderer alone.
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }
    void SetPropertyBlock(MaterialPropertyBlock value) { propertyBlock = std::move(value); }

    /// Among blended things of one render queue, a higher order is drawn later, whatever its distance.
    int SortingOrder() const { return sortingOrder; }

    /// In the world. It is not asked to submit for a view that these lie outside of.
    virtual Bounds GetBounds() const = 0;
    /// Hands over its geometry, once for each camera that sees it.
    virtual void Submit(const RenderView& view, DrawQueue& queue) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material;
    int sortingOrder = 0;

    bool isMaterialOwn = false;
    MaterialPropertyBlock propertyBlock;
};

}  // namespace Engine
