#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "host/gl/GlObject.h"

namespace Engine {

/// One input of a vertex shader, and where it lies in a vertex.
struct GlAttribute {
    enum class Type {
        Float,
        Fraction,  ///< Bytes, read from 0 to 1.
        Byte,      ///< Bytes, read from 0 to 255.
    };

    unsigned location;
    int count;
    size_t offset;
    Type type = Type::Float;
};

using GlAttributes = std::initializer_list<GlAttribute>;

/// A place in the bound buffer, which the attribute and drawing calls take in the place of a pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the calls' own form.
}

/// How often a buffer is to be rewritten, which tells the driver where to keep it.
enum class GlUsage { Static, Dynamic };

/// A buffer of vertices or of instances.
class GlBuffer {
public:
    template <class Items>
    void Fill(const Items& items, GlUsage usage = GlUsage::Dynamic) {
        stride = sizeof(items[0]);
        FillBytes(std::as_bytes(std::span(items)), usage);
    }

    // These feed the vertex array that is bound.
    void FeedVertices(GlAttributes attributes) const { Feed(attributes, 0, 0); }
    void FeedInstances(GlAttributes attributes, int first) const { Feed(attributes, first, 1); }

private:
    void FillBytes(std::span<const std::byte> bytes, GlUsage usage);
    void Feed(GlAttributes attributes, int first, unsigned divisor) const;

    GlObject buffer{GlObject::Kind::Buffer};
    size_t stride = 0;
};

/// Vertices with the triangles that join them.
class GlVertexArray {
public:
    /// Leaves it bound.
    template <class Vertices>
    void Fill(const Vertices& items, GlAttributes attributes, std::span<const uint32_t> triangles,
              GlUsage usage = GlUsage::Dynamic) {
        FillIndices(triangles, usage);
        vertices.Fill(items, usage);
        vertices.FeedVertices(attributes);
    }

    void Bind() const;
    int IndexCount() const { return indexCount; }

private:
    void FillIndices(std::span<const uint32_t> triangles, GlUsage usage);

    GlObject array{GlObject::Kind::VertexArray};
    GlBuffer vertices;
    GlObject indices{GlObject::Kind::Buffer};
    int indexCount = 0;
};

/// From -1 to 1, at location 0.
class GlSquare : public GlVertexArray {
public:
    GlSquare();
};

}  // namespace Engine
