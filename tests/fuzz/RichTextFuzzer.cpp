// A label's text of any bytes, read for its tags and then shaped, laid out and drawn as a rich text label
// does: in the default font and pictures, wrapped and shrunk to a box, with an outline and a shadow. Any
// text is valid, so all that comes out must be whole and finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <fmt/format.h>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/ui/CanvasMesh.h"
#include "fuzz/FuzzGame.h"

using namespace Engine;

namespace {

constexpr float fontSize = 40;
const Rect box{{0, 0}, {600, 160}};

void Require(bool holds, std::string_view what) {
    if (!holds) {
        fmt::print(stderr, "{}\n", what);
        std::abort();
    }
}

bool IsFinite(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzGame game;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::vector<TextItem> items = ParseRichText(text);
    for (const TextItem& item : items) {
        Require(std::isfinite(item.size.At(fontSize)) && std::isfinite(item.rise.At(fontSize)),
                "a size or a rise is not finite");
        Require(item.character <= 0x10FFFF, "a character lies beyond Unicode");
    }

    const std::vector<TextPiece> pieces = ShapeText(items, {.fontSize = fontSize, .letterSpacing = 0.02f});
    const ParagraphStyle style{.emptyLineSize = fontSize, .smallestScale = 0.5f};
    const TextLayout layout = LayOutText(pieces, style, box);
    Require(layout.pens.size() == pieces.size() + 1, "the layout has a pen too many or too few");
    for (const Vector2& pen : layout.pens) {
        Require(IsFinite(pen), "a pen is not finite");
    }
    Require(IsFinite(MeasureText(pieces, style)) && IsFinite(MeasureText(pieces, style, box.Width())),
            "a measure is not finite");

    CanvasMesh mesh;
    AddTextToMesh(mesh, pieces, layout, {.color = Color::Black()}, {.color = {0, 0, 0, 0.5f}});
    Require(mesh.IsEmpty() || (IsFinite(mesh.GetBounds().min) && IsFinite(mesh.GetBounds().max)),
            "the drawn text is not finite");
    return 0;
}
