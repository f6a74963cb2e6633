#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextEffects.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace Engine {

/// A text in a rectangle: all that Text and RichText have in common. Changing it costs nothing until it is
/// next measured or drawn.
class TextGraphic : public Graphic, public ILayoutElement {
public:
    static void Describe(Type<TextGraphic>& type);

    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    /// Off, the text shows exactly as it is written: for whatever a player typed.
    bool ParsesTags() const { return parsesTags; }
    void SetParsesTags(bool value);

    /// In canvas units to the em. For text that shrinks to fit, the largest that it gets.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value);

    TextAlignment Alignment() const { return alignment; }
    bool Wraps() const { return wraps; }
    void SetWraps(bool value);

    const TextOutline& Outline() const { return outline; }
    const TextShadow& Shadow() const { return shadow; }

    /// Draws a caret after that many characters, or none.
    void SetCaret(std::optional<int> value);

    /// With no wrapping and no shrinking.
    float PreferredWidth() const;
    /// At the rectangle's width, with no shrinking.
    float PreferredHeight() const;
    LayoutSize Measure(Axis axis) const override;

    /// Whether the text runs out of its rectangle, even after wrapping and shrinking.
    bool Overflows() const { return GetLayout().overflows; }
    /// The font size after shrinking.
    float ShownFontSize() const { return fontSize * GetLayout().scale; }
    /// The characters that a player reads: no tags, and no pictures.
    std::string ShownText() const;
    /// In the space of its RectTransform. Good until the text or the rectangle next changes.
    const TextLayout& GetLayout() const;

protected:
    explicit TextGraphic(bool parsesTags) : parsesTags(parsesTags) {}

    void FillMesh(CanvasMesh& mesh) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Sets a field that the text's measures depend on.
    template <class T>
    void Change(T& field, T value);

    std::vector<TextItem> Parse() const;
    const std::vector<TextPiece>& Pieces() const;
    ParagraphStyle GetParagraphStyle() const;

    std::string text;
    bool parsesTags;
    Ref<Font> font;
    Ref<SpriteSet> sprites;
    float fontSize = 48;
    float letterSpacing = 0;  ///< In ems.
    float lineSpacing = 1;
    TextAlignment alignment = TextAlignment::Center;
    bool wraps = true;
    bool shrinksToFit = false;
    float minFontSize = 18;
    TextOutline outline;
    TextShadow shadow;
    std::optional<int> caret;

    mutable std::optional<std::vector<TextPiece>> pieces;
    mutable std::optional<TextLayout> layout;
    mutable Rect layoutBox;
};

}  // namespace Engine
