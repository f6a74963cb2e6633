/*
 * Builds a framebuffer with depth and stencil, whose colour is a texture for one sample a pixel
 * and a renderbuffer for several. DrawInto binds it for drawing and reading alike, while CopyTo
 * and Read rebind just the reading side and so leave the current drawing target in place.
 * Construction leaves the new framebuffer bound.
 */
#include "host/gl/GlTarget.h"

#include <GLES3/gl3.h>

namespace Engine {

GlTarget::GlTarget(Vector2Int size, int samples)
    : size(size), color(samples > 0 ? GlObject::Kind::Renderbuffer : GlObject::Kind::Texture) {
    // With 0 samples the same call makes ordinary storage. Depth and colour must agree in their
    // samples, or the framebuffer is incomplete.
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(depthAndStencil, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (samples > 0) {
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        return;
    }

    BindAsTexture(0);
    // This storage cannot be resized, so another size takes another target.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
}

void GlTarget::BindAsTexture(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, color);
}

void GlTarget::DrawInto() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void GlTarget::CopyTo(Vector2Int corner) const {
    // The far corner lies one size away, so the copy is never scaled, as a blit from several
    // samples requires. What falls outside the destination is cut off.
    const Vector2Int end = corner + size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Bitmap GlTarget::Read() const {
    Bitmap picture(size);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    // Drawing can leave any opacity behind. Alpha is the last of four bytes, at 3, 7, 11 and so
    // on.
    for (size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) {
        picture.bytes[alpha] = 255;
    }
    return picture;
}

}  // namespace Engine
