#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

class Sprite;

/// A sprite stretched over its rectangle; without one, a plain rectangle. A sprite that has a border is
/// sliced: its corners keep their size and its edges their thickness.
class Image : public Graphic, public ILayoutElement {
public:
    /// How the part given by FillAmount grows. The two radial fills start at the top.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    static void Describe(Type<Image>& type);

    Ref<Sprite> GetSprite() const;
    /// It shares in owning a sprite that was made at run time.
    void SetSprite(Ref<Sprite> value);

    float FillAmount() const { return fillAmount; }
    /// Clamped to 0..1.
    void SetFillAmount(float value);

    LayoutSize Measure(Axis axis) const override;

protected:
    void FillMesh(CanvasMesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Left, bottom, right and top in canvas units; all zero when it is not sliced.
    Vector4 ScaledBorder() const;
    Rect DrawnRect() const;
    void MarkLayoutDirty() const;

    std::shared_ptr<Sprite> sprite;
    /// Fits the whole sprite, unsliced, into the rectangle, towards the pivot.
    bool preservesAspect = false;
    /// Canvas units to one unit of the sprite's border; 0 turns slicing off.
    float borderScale = 1;
    /// A straight fill cuts a plain image off, but shortens a sliced one, which so keeps both its ends.
    Fill fill = Fill::None;
    float fillAmount = 1;
};

}  // namespace Engine
