/*
 * Builds the mesh of a sprite, plain or cut into nine cells, and tells layout what size it would
 * like. FillMesh chooses the drawn rectangle, fits the border into it, and passes each cell
 * through ImageFill, which adds only the part that the fill shows. ScaledBorder decides for both
 * measuring and drawing whether the image is sliced. Setters mark the mesh dirty, and also the
 * layout where the measured size depends on the value.
 */
#include "engine/ui/Image.h"

#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// `Image: art/ui/coin.svg`
DataNode ExpandSprite(const DataNode& node) {
    // Only a bare value is taken as the sprite; a node with fields of its own passes through
    // unchanged.
    if (!node.IsScalar()) {
        return node;
    }
    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("sprite", node);
    return fields;
}

/// The width and the height that a border takes up.
Vector2 ExtentOf(Vector4 border) {
    return {border.x + border.z, border.y + border.w};
}

/// Shrinks a border that is too large for the rectangle, evenly, so that round corners stay round.
Vector4 FitBorder(Vector4 border, Vector2 size) {
    for (int axis = 0; axis < 2; ++axis) {
        // The whole border shrinks, not just this axis. With 20 on every side and a 20 x 100
        // rectangle, the width needs 40, so all four become 10. The second pass can only shrink it
        // further, so the first axis still fits.
        if (const float extent = ExtentOf(border)[axis]; extent > size[axis]) {
            border *= size[axis] / extent;
        }
    }
    return border;
}

/// The lines that cut a rectangle into nine: the nth vertical and the nth horizontal one in each element.
std::array<Vector2, 4> SliceLines(const Rect& rect, Vector4 border) {
    // With a zero border the middle is the whole rectangle, and the eight cells around it are
    // empty.
    const Rect middle = rect.Inset(border);
    return {rect.min, middle.min, middle.max, rect.max};
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>();
    type.Shorthand(&ExpandSprite);
    type.Field("sprite", &Image::sprite);
    type.Field("preserveAspect", &Image::preservesAspect);
    type.Field("borderScale", &Image::borderScale);
    type.Field("fill", &Image::fill);
    type.Field("fillAmount", &Image::fillAmount);
    type.Operation("SetSprite", &Image::SetSprite);
    type.Operation("SetFillAmount", &Image::SetFillAmount);
}

Ref<Sprite> Image::GetSprite() const {
    return sprite;
}

void Image::SetSprite(Ref<Sprite> value) {
    if (value.Get() != sprite.get()) {
        sprite = value.Share();
        SetMeshDirty();
        MarkLayoutDirty();
    }
}

void Image::SetFillAmount(float value) {
    // Compares the clamped value, so that setting 1.5 on a full image rebuilds nothing. Layout is
    // left alone, as Measure does not depend on the fill.
    if (Clamp01(value) != fillAmount) {
        fillAmount = Clamp01(value);
        SetMeshDirty();
    }
}

LayoutSize Image::Measure(Axis axis) const {
    if (!sprite) {
        return {};
    }
    const Vector4 border = ScaledBorder();
    // A sliced image asks only for room for its border: 12 on the left and 8 on the right make a
    // preferred width of 20. Any other asks for the sprite's size.
    const Vector2 size = border == Vector4(0) ? sprite->Size() : ExtentOf(border);
    return {.preferred = size[static_cast<int>(axis)]};
}

void Image::FillMesh(CanvasMesh& mesh) {
    const Rect rect = DrawnRect();
    if (rect.IsEmpty()) {
        return;
    }

    const Vector4 border = FitBorder(ScaledBorder(), rect.Size());
    const bool isSliced = border != Vector4(0);
    // Uses the border before borderScale, as a share of the sprite: 8 of 32 units is 0.25 however
    // thick it is drawn. A border that is not zero implies that there is a sprite.
    const Vector4 uvBorder =
        isSliced ? sprite->Border() / Vector4(sprite->Size(), sprite->Size()) : Vector4(0);

    const ImageFill filled(rect, fill, fillAmount);
    // At least the border's extent, or the slice lines would cross. With 100 wide and an extent of
    // 40, half a fill lays out 50 with both ends whole; a tenth lays out 40, which AddRect then
    // cuts at 10.
    const auto lines = SliceLines(isSliced ? filled.Shortened(ExtentOf(border)) : rect, border);
    const auto uvLines = SliceLines({Vector2(0), Vector2(1)}, uvBorder);
    const CanvasBrush brush{.texture = sprite ? sprite->GetTexture() : nullptr};

    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [=](const std::array<Vector2, 4>& at) {
                return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
            };
            filled.AddRect(mesh, cell(lines), cell(uvLines), brush);
        }
    }
}

Vector4 Image::ScaledBorder() const {
    const bool canSlice = sprite && sprite->GetTexture() && !preservesAspect && borderScale > 0;
    return canSlice ? sprite->Border() * borderScale : Vector4(0);
}

Rect Image::DrawnRect() const {
    const RectTransform& transform = *GetRectTransform();
    const Vector2 spriteSize = preservesAspect && sprite ? sprite->Size() : Vector2(0);
    // Also the way out for a sprite without a size, by which the code below would divide.
    if (spriteSize.x <= 0 || spriteSize.y <= 0) {
        return transform.GetRect();
    }

    // A 20 x 20 sprite in a 100 x 50 rectangle has room for 5 and 2.5 times its size, so it is
    // drawn 50 x 50. With a pivot of 0.5 it then spans -25 to 25 on both axes.
    const Vector2 room = transform.Size() / spriteSize;
    const Vector2 size = spriteSize * std::min(room.x, room.y);
    return {-size * transform.Pivot(), size * (1.0f - transform.Pivot())};
}

void Image::OnEnable() {
    Graphic::OnEnable();
    MarkLayoutDirty();
}

void Image::OnDisable() {
    MarkLayoutDirty();
}

void Image::MarkLayoutDirty() const {
    Layout::MarkDirty(GetRectTransform());
}

}  // namespace Engine
