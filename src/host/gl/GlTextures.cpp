/*
 * Keeps a copy on the graphics card for each texture id. Bind selects the copy and, unless it is a
 * render texture, passes it to Update, which uploads everything, a band of rows or nothing,
 * depending on version, sampling and scale. Render textures get their content from drawing
 * instead: DrawInto allocates their storage and framebuffer at first use. Sweep and ForgetScalable
 * erase copies, and a later Bind starts those afresh.
 */
#include "host/gl/GlTextures.h"

#include <algorithm>
#include <cstring>

#include <GLES3/gl3.h>
// After the header that it extends.
#include <GLES2/gl2ext.h>

#include "engine/render/RenderTexture.h"
#include "engine/render/TextureArray.h"

namespace Engine {
namespace {

/// A picture that swells by less, as in a bounce, is not worth rasterising again.
constexpr float toleratedGrowth = 1.3f;

/// Filtering then gives a transparent pixel's colour no weight, so that edges get no dark fringe.
void Premultiply(Bitmap& pixels) {
    // Pictures with a single channel skip the loop, having no opacity. Adding 127 rounds to the
    // nearest: 201 at alpha 128 gives 25855 / 255 = 101, where plain division would give 100.
    for (size_t i = 0; i < pixels.bytes.size() && pixels.format == TextureFormat::Rgba8; i += 4) {
        for (size_t channel = i; channel < i + 3; ++channel) {
            pixels.bytes[channel] =
                static_cast<uint8_t>((pixels.bytes[channel] * pixels.bytes[i + 3] + 127) / 255);
        }
    }
}

GLenum LayoutOf(const Bitmap& pixels) {
    return pixels.format == TextureFormat::R8 ? GL_RED : GL_RGBA;
}

void UploadWhole(const Texture& texture, GLenum kind, float scale) {
    // A bitmap of its own, so premultiplying leaves the texture's pixels as they were.
    Bitmap pixels = texture.Rasterize(scale);
    Premultiply(pixels);

    const GLint storage = pixels.format == TextureFormat::R8 ? GL_R8 : GL_RGBA8;
    // The slices lie below one another in one bitmap, and Size() is that of one slice: 64 by 256
    // pixels with slices of 64 by 64 make 4 layers.
    if (kind == GL_TEXTURE_2D_ARRAY) {
        const Vector2Int size = texture.Size();
        glTexImage3D(kind, 0, storage, size.x, size.y, pixels.size.y / size.y, 0, LayoutOf(pixels),
                     GL_UNSIGNED_BYTE, pixels.bytes.data());
    } else {
        // The size is the bitmap's and not the texture's, since rasterising at a scale may change
        // it.
        glTexImage2D(kind, 0, storage, pixels.size.x, pixels.size.y, 0, LayoutOf(pixels), GL_UNSIGNED_BYTE,
                     pixels.bytes.data());
    }
}

void UploadRows(const Bitmap& pixels, Texture::Rows rows) {
    // `end` is exclusive: rows 10 to 14 make a band of 4, written at height 10. Copying the band
    // first confines premultiplying to the rows that changed and spares the source.
    Bitmap band({pixels.size.x, rows.end - rows.begin}, pixels.format);
    std::copy_n(pixels.bytes.data() + pixels.OffsetOf({0, rows.begin}), band.bytes.size(), band.bytes.data());
    Premultiply(band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.begin, band.size.x, band.size.y, LayoutOf(band),
                    GL_UNSIGNED_BYTE, band.bytes.data());
}

GLint ShrinkFilterOf(const Sampling& sampling) {
    // A filter that reads mipmaps makes a texture without them incomplete, and it would then read
    // as black. Without mipmaps, the default case is the same as Bilinear.
    switch (sampling.filter) {
        case TextureFilter::Point:
            return sampling.hasMipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
        case TextureFilter::Bilinear:
            return sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
        default:
            return sampling.hasMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    }
}

void Apply(const Sampling& sampling, GLenum kind) {
    // Indexed by the wrap mode's number, so the order must follow that enumeration.
    constexpr GLint wraps[] = {GL_CLAMP_TO_EDGE, GL_REPEAT, GL_MIRRORED_REPEAT};
    glTexParameteri(kind, GL_TEXTURE_WRAP_S, wraps[static_cast<int>(sampling.wrap)]);
    glTexParameteri(kind, GL_TEXTURE_WRAP_T, wraps[static_cast<int>(sampling.wrap)]);
    glTexParameteri(kind, GL_TEXTURE_MIN_FILTER, ShrinkFilterOf(sampling));
    glTexParameteri(kind, GL_TEXTURE_MAG_FILTER,
                    sampling.filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR);

    // Without the extension the parameter is a GL error. Values below 1 are errors as well, so 0
    // becomes 1.
    if (std::strstr(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)),
                    "texture_filter_anisotropic")) {
        glTexParameteri(kind, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::clamp(sampling.anisotropy, 1, 16));
    }
}

}  // namespace

bool GlTextures::Bind(const Texture& texture, int unit, float scale) {
    const bool isArray = dynamic_cast<const TextureArray*>(&texture) != nullptr;
    const GLenum kind = isArray ? GL_TEXTURE_2D_ARRAY : GL_TEXTURE_2D;

    Copy& copy = copies[texture.Id()];
    // The unit must be active before the binding, and Update then works on whatever is bound
    // there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(kind, copy.name);
    // What a render texture shows was drawn on the card, and an upload would overwrite it.
    if (!dynamic_cast<const RenderTexture*>(&texture)) {
        Update(copy, texture, kind, scale);
    }
    return isArray;
}

void GlTextures::Update(Copy& copy, const Texture& texture, unsigned kind, float scale) {
    const Sampling sampling = texture.GetSampling();
    // A copy made for scale 1 still serves at 1.25, but is made again at 1.4. A smaller scale
    // never triggers this, and neither does a texture that is not scalable, as its copy holds no
    // scale.
    const bool isTooCoarse = copy.scale && scale > *copy.scale * toleratedGrowth;
    if (copy.version == texture.Version() && copy.sampling == sampling && !isTooCoarse) {
        return;
    }

    // Rows are packed without gaps. By default GL expects them to start at multiples of 4 bytes,
    // and would skew a one-channel picture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto rows = copy.version ? texture.RowsChangedSince(*copy.version) : std::nullopt;
    // A first upload has no version to compare with, and UploadRows can write to plain 2D textures
    // alone. An empty range uploads nothing, as when just the sampling has changed.
    if (!rows || isTooCoarse || kind != GL_TEXTURE_2D) {
        UploadWhole(texture, kind, scale);
        copy.scale = texture.IsScalable() ? std::optional(scale) : std::nullopt;
    } else if (rows->end > rows->begin) {
        UploadRows(texture.Pixels(), *rows);
    }
    copy.version = texture.Version();

    // The smaller levels are derived from the first, so they must follow the upload.
    if (sampling.hasMipmaps) {
        glGenerateMipmap(kind);
    }
    if (std::exchange(copy.sampling, sampling) != sampling) {
        Apply(sampling, kind);
    }
}

void GlTextures::DrawInto(const RenderTexture& texture) {
    Copy& copy = copies[texture.Id()];
    // The framebuffer also marks the storage as made, which matters because glTexStorage2D may be
    // called only once for a texture.
    if (!copy.framebuffer) {
        Allocate(copy, texture);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, *copy.framebuffer);
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

void GlTextures::Allocate(Copy& copy, const RenderTexture& texture) {
    const Vector2Int size = texture.Size();
    // A depth texture is itself the depth attachment and has no colour. A colour texture gets a
    // renderbuffer for depth, without which depth tests would have no effect.
    const bool isDepth = texture.GetFormat() == RenderTexture::Format::Depth;
    // This replaces what was bound to the active unit, so textures for a draw have to be bound
    // afterwards.
    glBindTexture(GL_TEXTURE_2D, copy.name);
    glTexStorage2D(GL_TEXTURE_2D, 1, isDepth ? GL_DEPTH_COMPONENT24 : GL_RGBA8, size.x, size.y);
    // GL ES cannot filter depth.
    Apply({.filter = isDepth ? TextureFilter::Point : texture.GetSampling().filter}, GL_TEXTURE_2D);

    glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer.emplace(GlObject::Kind::Framebuffer));
    glFramebufferTexture2D(GL_FRAMEBUFFER, isDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                           GL_TEXTURE_2D, copy.name, 0);
    if (!isDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, copy.depthBuffer.emplace(GlObject::Kind::Renderbuffer));
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, *copy.depthBuffer);
    }
}

void GlTextures::Sweep() {
    std::erase_if(copies, [](const auto& entry) { return !FindObject(entry.first); });
}

void GlTextures::ForgetScalable() {
    // Update reacts to growth but not to shrinking, so erasing is what lets a picture be
    // rasterised at a smaller scale. Copies that are not scalable hold no scale and stay.
    std::erase_if(copies, [](const auto& entry) { return entry.second.scale.has_value(); });
}

}  // namespace Engine
