/*
 * Keeps a text and its style, and derives the rest from them on demand: Parse makes items, Pieces
 * shapes them, and GetLayout places them in the rectangle. Pieces and layout are cached, and
 * Change drops both whenever a field that they depend on gets a new value. Measuring needs just
 * the pieces, while drawing needs the layout as well.
 */
#include "engine/text/TextGraphic.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf8.h"
#include "engine/content/Type.h"
#include "engine/text/SpriteSet.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// `RichText: Hello` stands for `RichText: {text: Hello}`.
DataNode ExpandBareText(const DataNode& node) {
    if (!node.IsScalar()) {
        return node;
    }
    DataNode fields = DataNode::Map(node.GetPlace());
    fields.Add("text", node);
    return fields;
}

}  // namespace

void TextGraphic::Describe(Type<TextGraphic>& type) {
    type.Base<Graphic>();
    type.Shorthand(&ExpandBareText);
    type.Field("text", &TextGraphic::text);
    type.Field("parseTags", &TextGraphic::parsesTags);
    type.Field("font", &TextGraphic::font);
    type.Field("sprites", &TextGraphic::sprites);
    type.Field("fontSize", &TextGraphic::fontSize);
    type.Field("letterSpacing", &TextGraphic::letterSpacing);
    type.Field("lineSpacing", &TextGraphic::lineSpacing);
    type.Field("alignment", &TextGraphic::alignment);
    type.Field("wrap", &TextGraphic::wraps);
    type.Field("shrinkToFit", &TextGraphic::shrinksToFit);
    type.Field("minFontSize", &TextGraphic::minFontSize);
    type.Field("outline", &TextGraphic::outline);
    type.Field("shadow", &TextGraphic::shadow);
    type.Operation("SetText", &TextGraphic::SetText);
    type.Operation("SetFontSize", &TextGraphic::SetFontSize);
}

template <class T>
void TextGraphic::Change(T& field, T value) {
    if (field == value) {
        return;
    }

    // Both caches must go together, since the layout's pens are matched to the pieces by index.
    field = std::move(value);
    pieces.reset();
    layout.reset();
    SetMeshDirty();
    // A disabled text need not ask for a new layout, because OnEnable does so in any case.
    if (IsActiveAndEnabled()) {
        Layout::MarkDirty(GetRectTransform());
    }
}

void TextGraphic::SetText(std::string value) {
    Change(text, std::move(value));
}

void TextGraphic::SetParsesTags(bool value) {
    Change(parsesTags, value);
}

void TextGraphic::SetFontSize(float value) {
    Change(fontSize, value);
}

void TextGraphic::SetWraps(bool value) {
    Change(wraps, value);
}

void TextGraphic::SetCaret(std::optional<int> value) {
    // The caret changes no measure, so the pieces and the layout stay and just the mesh is filled
    // again.
    if (std::exchange(caret, value) != value) {
        SetMeshDirty();
    }
}

float TextGraphic::PreferredWidth() const {
    return MeasureText(Pieces(), GetParagraphStyle()).x;
}

float TextGraphic::PreferredHeight() const {
    // Depends on the rectangle's present width, so the width has to be settled before the height
    // is asked for.
    return MeasureText(Pieces(), GetParagraphStyle(), GetRectTransform()->Size().x).y;
}

LayoutSize TextGraphic::Measure(Axis axis) const {
    return {.min = 0, .preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

std::string TextGraphic::ShownText() const {
    std::string shown;
    for (const TextItem& item : Parse()) {
        if (!item.IsSprite()) {
            shown += Utf8::Encode(item.character);
        }
    }
    return shown;
}

const TextLayout& TextGraphic::GetLayout() const {
    const Rect& box = GetRectTransform()->GetRect();
    // The box is compared on each call, so a moved or resized rectangle needs no notice to this
    // class. The pieces do not depend on it and are kept.
    if (!layout || layoutBox != box) {
        layout = LayOutText(Pieces(), GetParagraphStyle(), box);
        layoutBox = box;
    }
    return *layout;
}

void TextGraphic::FillMesh(CanvasMesh& mesh) {
    AddTextToMesh(mesh, Pieces(), GetLayout(), outline, shadow);
    // There is one pen more than there are pieces, so a caret equal to their number stands after
    // the last one. The caret counts pieces, including pictures and invisible characters. Out of
    // range, it is not drawn.
    if (const std::vector<Vector2>& pens = GetLayout().pens;
        caret && *caret >= 0 && *caret < std::ssize(pens)) {
        AddCaretToMesh(mesh, pens[*caret], ShownFontSize());
    }
}

void TextGraphic::OnEnable() {
    Graphic::OnEnable();
    Layout::MarkDirty(GetRectTransform());
}

void TextGraphic::OnDisable() {
    Graphic::OnDisable();
    Layout::MarkDirty(GetRectTransform());
}

std::vector<TextItem> TextGraphic::Parse() const {
    return parsesTags ? ParseRichText(text) : ParsePlainText(text);
}

const std::vector<TextPiece>& TextGraphic::Pieces() const {
    if (!pieces) {
        pieces = ShapeText(Parse(), {font, sprites, fontSize, letterSpacing});
    }
    return *pieces;
}

ParagraphStyle TextGraphic::GetParagraphStyle() const {
    // Shrinking stops at minFontSize, but never below 1. From 48 down to 18 the smallest scale is
    // 0.375. A font already at or under the floor keeps scale 1, which also keeps a size of zero
    // out of the division.
    const float floor = std::max(1.0f, minFontSize);
    return {.alignment = alignment,
            .wraps = wraps,
            .lineSpacing = lineSpacing,
            .emptyLineSize = fontSize,
            .smallestScale = shrinksToFit && fontSize > floor ? floor / fontSize : 1};
}

}  // namespace Engine
