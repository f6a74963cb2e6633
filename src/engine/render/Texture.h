#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/content/ContentFile.h"
#include "engine/object/Asset.h"
#include "engine/render/Bitmap.h"

namespace Engine {

enum class TextureFilter { Point, Bilinear, Trilinear };
enum class TextureWrap { Clamp, Repeat, Mirror };

/// How a texture is read between, beyond and far from its pixels.
struct Sampling {
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool hasMipmaps = false;
    int anisotropy = 1;

    friend bool operator==(const Sampling&, const Sampling&) = default;
};

/// A picture to draw with: an SVG or PNG file, which is not decoded until it is first drawn, or pixels given
/// at run time. A file that cannot be read is logged once, and shows as a magenta chequer.
///
///     atlas = CreateAsset<Texture>(Bitmap({1024, 1024}, TextureFormat::R8));
class Texture : public Asset {
public:
    /// From the first row up to, and without, the second.
    struct Rows {
        int begin = 0;
        int end = 0;
    };

    static void Describe(Type<Texture>& type);

    Texture() = default;
    explicit Texture(std::filesystem::path picture);
    explicit Texture(Bitmap pixels, Sampling sampling = {});

    /// In pixels; an SVG's is the size that it states.
    virtual Vector2Int Size() const;
    /// At that size. A file is decoded by this call, and kept.
    const Bitmap& Pixels() const;

    void SetPixels(Bitmap value);
    /// Replaces a part, as Bitmap::Paste does. Only the rows touched go to the graphics card again.
    void SetPixels(Vector2Int corner, const Bitmap& patch);

    Sampling GetSampling() const { return {filter, wrap, hasMipmaps, anisotropy}; }
    void SetSampling(Sampling value);

    // For back ends.
    /// Whether Rasterize heeds its scale.
    bool IsScalable() const;
    /// The pixels, without keeping them.
    Bitmap Rasterize(float scale) const;
    /// Goes up with each change of the pixels.
    uint32_t Version() const { return version; }
    /// The rows that differ from an earlier version; none when the picture was replaced as a whole.
    std::optional<Rows> RowsChangedSince(uint32_t earlier) const;

private:
    void ReportBroken(const std::exception& error) const;

    ContentFile file;
    TextureFilter filter = TextureFilter::Bilinear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool hasMipmaps = true;
    int anisotropy = 1;

    mutable std::optional<Bitmap> pixels;
    mutable std::optional<Vector2Int> fileSize;
    mutable bool isBroken = false;

    uint32_t version = 0;
    uint32_t replacedAt = 0;
    std::vector<uint32_t> rowVersions;  ///< Empty until a part is replaced.
};

}  // namespace Engine
