#pragma once

namespace Engine {

/// Owns one object of the current GL context, which must outlive it.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

    explicit GlObject(Kind kind);
    ~GlObject();

    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

}  // namespace Engine
