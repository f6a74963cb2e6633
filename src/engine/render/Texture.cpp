/*
 * Serves a picture from a file or from pixels in memory, reading the file only when its size or
 * pixels are asked for. A file that cannot be read is logged once and replaced by a chequered
 * placeholder. Changes to the pixels are numbered by a rising version, from which RowsChangedSince
 * works out what a reader has missed.
 */
#include "engine/render/Texture.h"

#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "engine/content/Type.h"
#include "engine/render/PictureFiles.h"

namespace Engine {
namespace {

constexpr int placeholderSide = 64;

Bitmap Placeholder() {
    constexpr int square = placeholderSide / 4;
    Bitmap chequer{Vector2Int(placeholderSide)};
    for (int y = 0; y < placeholderSide; ++y) {
        for (int x = 0; x < placeholderSide; ++x) {
            // Squares are 16 pixels wide, so x = 17, y = 0 falls in the second and is half as
            // bright.
            const float brightness = (x / square + y / square) % 2 == 0 ? 1 : 0.5f;
            chequer.Set({x, y}, {brightness, 0, brightness, 1});
        }
    }
    return chequer;
}

}  // namespace

void Texture::Describe(Type<Texture>& type) {
    type.FileExtensions({".svg", ".png"});
    type.Field("file", &Texture::file);
    type.Field("filter", &Texture::filter);
    type.Field("wrap", &Texture::wrap);
    type.Field("mipmaps", &Texture::hasMipmaps);
    type.Field("anisotropy", &Texture::anisotropy);
}

Texture::Texture(std::filesystem::path picture) : file{std::move(picture)} {}

Texture::Texture(Bitmap pixels, Sampling sampling) : pixels(std::move(pixels)) {
    SetSampling(sampling);
}

Vector2Int Texture::Size() const {
    if (file.path.empty()) {
        return Pixels().size;
    }

    if (!fileSize) {
        try {
            const Vector2 size = PictureFiles::ReadSize(file.path);
            fileSize = {RoundToInt(size.x), RoundToInt(size.y)};
        } catch (const std::runtime_error& error) {
            ReportBroken(error);
            fileSize = Vector2Int(placeholderSide);
        }
    }
    return *fileSize;
}

const Bitmap& Texture::Pixels() const {
    if (!pixels) {
        pixels = Rasterize(1);
    }
    return *pixels;
}

void Texture::SetPixels(Bitmap value) {
    pixels = std::move(value);
    // Without the file, Size and Rasterize go by the new pixels.
    file = {};
    rowVersions.clear();
    // Readers with an older version now get no rows but nullopt, and so must take the whole
    // picture.
    replacedAt = ++version;
}

void Texture::SetPixels(Vector2Int corner, const Bitmap& patch) {
    if (!pixels || !file.path.empty()) {
        // Cuts the tie to the file first, or a scalable picture would be drawn from it again
        // without the patch.
        SetPixels(Rasterize(1));
    }

    pixels->Paste(corner, patch);
    rowVersions.resize(pixels->size.y);
    // The patch's rows must lie within the picture, as this fill does not check them. Rows never
    // patched keep 0, which is later than no version.
    std::fill_n(rowVersions.begin() + corner.y, patch.size.y, ++version);
}

void Texture::SetSampling(Sampling value) {
    filter = value.filter;
    wrap = value.wrap;
    hasMipmaps = value.hasMipmaps;
    anisotropy = value.anisotropy;
}

bool Texture::IsScalable() const {
    return !isBroken && PictureFiles::IsScalable(file.path);
}

Bitmap Texture::Rasterize(float scale) const {
    // A scalable file is drawn afresh for each scale, even when pixels are at hand.
    if (pixels && !IsScalable()) {
        return *pixels;
    }

    try {
        return isBroken ? Placeholder() : PictureFiles::Read(file.path, scale);
    } catch (const std::runtime_error& error) {
        ReportBroken(error);
        return Placeholder();
    }
}

std::optional<Texture::Rows> Texture::RowsChangedSince(uint32_t earlier) const {
    if (earlier < replacedAt) {
        return std::nullopt;
    }

    Rows rows;
    for (int row = 0; row < std::ssize(rowVersions); ++row) {
        if (rowVersions[row] > earlier) {
            // One span covers all the changes, with untouched rows between them: rows 2 and 5 give
            // 2 to 6, the end being exclusive.
            rows = {rows.end == 0 ? row : rows.begin, row + 1};
        }
    }
    return rows;
}

void Texture::ReportBroken(const std::exception& error) const {
    if (!std::exchange(isBroken, true)) {
        Log::Error("Cannot read the picture '{}': {}", file.path.string(), error.what());
    }
}

}  // namespace Engine
