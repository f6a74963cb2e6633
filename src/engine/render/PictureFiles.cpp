/*
 * Reads PNG and SVG pictures into bitmaps of four bytes a pixel, and writes bitmaps as PNG. Read
 * takes the whole file into memory, checks the size it states, rewrites an SVG's root tag to the
 * wanted scale, and only then lets SDL_image decode it. SDL has the top row first and the bitmap
 * has it last, so both directions turn the rows over. Failures are thrown as std::runtime_error.
 */
#include "engine/render/PictureFiles.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/base/Numbers.h"

namespace Engine::PictureFiles {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
    if (!surface) {
        throw std::runtime_error(SDL_GetError());
    }
    return {surface, &SDL_FreeSurface};
}

std::string ReadBytes(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("the file cannot be opened");
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

/// The numbers that an attribute of the tag begins with.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    const std::string key = fmt::format("{}=", attribute);
    size_t at = tag.find(key);
    // A match counts only after white space, so stroke-width is passed over in a search for width.
    while (at != std::string_view::npos && !std::isspace(static_cast<unsigned char>(tag[at - 1]))) {
        at = tag.find(key, at + 1);
    }

    std::vector<float> numbers;
    // Starts past the opening quote and stops at the first thing that is not a plain number: 24px
    // gives 24, while 100% gives nothing, as a share of an unknown whole is no size.
    for (at = at == std::string_view::npos ? tag.size() : at + key.size() + 1; at < tag.size();) {
        float number = 0;
        const auto [end, error] = std::from_chars(tag.data() + at, tag.data() + tag.size(), number);
        if (error != std::errc() || *end == '%') {
            break;
        }
        numbers.push_back(number);
        at = tag.find_first_not_of(" ,", end - tag.data());
    }
    return numbers;
}

std::string_view RootTag(std::string_view text) {
    const size_t start = text.find("<svg");
    const size_t end = text.find('>', start);
    // Also true when the start was not found, as a search from npos finds nothing.
    if (end == std::string_view::npos) {
        throw std::runtime_error("it is not an SVG picture");
    }
    return text.substr(start, end - start);
}

Vector2 SvgSize(std::string_view text) {
    const std::string_view tag = RootTag(text);
    const std::vector<float> width = NumbersOf(tag, "width");
    const std::vector<float> height = NumbersOf(tag, "height");
    // Needs both; with one alone the viewBox decides, and without that the size is zero, which
    // SizeOf refuses.
    if (!width.empty() && !height.empty()) {
        return {width[0], height[0]};
    }
    const std::vector<float> viewBox = NumbersOf(tag, "viewBox");
    return viewBox.size() == 4 ? Vector2(viewBox[2], viewBox[3]) : Vector2(0);
}

Vector2 PngSize(std::string_view bytes) {
    constexpr size_t widthAt = 16;
    if (!bytes.starts_with("\x89PNG") || bytes.size() < widthAt + 8) {
        throw std::runtime_error("it is not a PNG picture");
    }

    Vector2 size;
    for (int i = 0; i < 8; ++i) {
        // Width and then height, four bytes each with the highest first: 0, 0, 1, 44 makes 300.
        size[i / 4] = size[i / 4] * 256 + static_cast<uint8_t>(bytes[widthAt + i]);
    }
    return size;
}

Vector2 SizeOf(std::string_view bytes, bool isScalable) {
    constexpr float absurdSide = 16384;
    const Vector2 size = isScalable ? SvgSize(bytes) : PngSize(bytes);
    // Refused before decoding, so that an enormous size does not reach the decoder. The negated
    // form catches NaN as well.
    if (!(size.x >= 1 && size.y >= 1 && size.x <= absurdSide && size.y <= absurdSide)) {
        throw std::runtime_error("it has no usable size");
    }
    return size;
}

/// The library's own scaling rounds the height up, and leaves the last row partly empty. So the picture is
/// told to fill a whole number of pixels; of two attributes with one name, the later counts.
std::string Resized(std::string svg, Vector2 size, float scale) {
    // Scaled by less than asked where the longer side would pass largestSide. Short of that limit,
    // a 24 by 9 picture at scale 1.3 comes to 31.2 by 11.7 and is written as 31 by 12.
    const Vector2 wanted = size * std::min(scale, largestSide / std::max(size.x, size.y));
    const std::string_view tag = RootTag(svg);
    std::string attributes =
        fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")",
                    std::max(RoundToInt(wanted.x), 1), std::max(RoundToInt(wanted.y), 1));
    // Without a viewBox, a new width would only change the canvas and leave the drawing at its old
    // size.
    if (NumbersOf(tag, "viewBox").size() != 4) {
        attributes += fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y);
    }
    // Goes in at the tag's end, but before the slash of a tag that closes itself.
    return svg.insert(tag.data() - svg.data() + tag.size() - (tag.ends_with('/') ? 1 : 0), attributes);
}

Surface Decode(std::string bytes, bool isScalable, float scale) {
    const Vector2 size = SizeOf(bytes, isScalable);
    if (isScalable) {
        bytes = Resized(std::move(bytes), size, scale);
    }

    // Reads from the bytes without copying them, so they have to outlive it. The loaders leave the
    // stream open, and this pointer closes it.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose);
    return Own(isScalable ? IMG_LoadSVG_RW(source.get()) : IMG_LoadPNG_RW(source.get()));
}

}  // namespace

bool IsScalable(const std::filesystem::path& file) {
    // Compares exactly; a file with any other extension is read as PNG.
    return file.extension() == ".svg";
}

Vector2 ReadSize(const std::filesystem::path& file) {
    return SizeOf(ReadBytes(file), IsScalable(file));
}

Bitmap Read(const std::filesystem::path& file, float scale) {
    const Surface decoded = Decode(ReadBytes(file), IsScalable(file), scale);
    const Surface surface = Own(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap picture({surface->w, surface->h});
    for (int row = 0; row < surface->h; ++row) {
        // Row by row, because the pitch may be more than four bytes times the width.
        std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch,
                    surface->w * 4, &picture.bytes[picture.OffsetOf({0, surface->h - 1 - row})]);
    }
    return picture;
}

void WritePng(const std::filesystem::path& file, const Bitmap& picture) {
    // The surface below takes four bytes a pixel, so other formats are converted first.
    const Bitmap rgba = picture.Converted(TextureFormat::Rgba8);
    const Vector2Int size = rgba.size;
    const Surface surface =
        Own(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
    for (int row = 0; row < size.y; ++row) {
        std::copy_n(rgba.bytes.data() + rgba.OffsetOf({0, size.y - 1 - row}), size.x * 4,
                    static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(row) * surface->pitch);
    }

    if (IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace Engine::PictureFiles
