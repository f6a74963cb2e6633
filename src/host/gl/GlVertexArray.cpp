/*
 * Uploads vertices, indices and per-instance data into GL buffers, and records in the bound vertex
 * array how shaders read them.
 */
#include "host/gl/GlVertexArray.h"

#include <array>

#include <GLES3/gl3.h>

namespace Engine {
namespace {

GLenum UsageOf(GlUsage usage) {
    return usage == GlUsage::Static ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
}

}  // namespace

void GlBuffer::FillBytes(std::span<const std::byte> bytes, GlUsage usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), UsageOf(usage));
}

// GL ES 3.0 has no draw call with a base instance, so `first` is folded into the offset: with a
// stride of 64, an offset of 16 and a first of 3, reading begins at byte 208. A divisor of 0
// advances per vertex, 1 per instance.
void GlBuffer::Feed(GlAttributes attributes, int first, unsigned divisor) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const auto& [location, count, offset, type] : attributes) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, count, type == GlAttribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE,
                              type == GlAttribute::Type::Fraction, static_cast<GLsizei>(stride),
                              BufferOffset(offset + first * stride));
        glVertexAttribDivisor(location, divisor);
    }
}

void GlVertexArray::Bind() const {
    glBindVertexArray(array);
}

void GlVertexArray::FillIndices(std::span<const uint32_t> triangles, GlUsage usage) {
    // The element buffer binding belongs to the bound vertex array, so ours must be bound first,
    // or another's indices would be replaced.
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size_bytes()), triangles.data(),
                 UsageOf(usage));
    indexCount = static_cast<int>(triangles.size());
}

GlSquare::GlSquare() {
    const std::array<float, 2> corners[] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    const uint32_t triangles[] = {0, 1, 2, 0, 2, 3};
    Fill(corners, {{0, 2, 0}}, triangles);
}

}  // namespace Engine
