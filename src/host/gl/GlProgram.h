#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "host/gl/GlObject.h"

namespace Engine {

/// A vertex and a fragment shader, without their version line.
struct GlSource {
    std::string_view vertex;
    std::string_view fragment;
};

/// One variant of a source, compiled.
class GlProgram {
public:
    /// `switches` are names to define, set apart by spaces. Throws std::runtime_error with the compiler's
    /// words.
    GlProgram(const GlSource& source, std::string_view switches);

    void Use() const;

    // These need the program to be in use, and pass over a name that the variant does not read.
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, Color value) { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, const Matrix4& value);
    void SetTextureUnit(const char* name, int unit);

private:
    int Locate(const char* name);

    GlObject program{GlObject::Kind::Program};
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace Engine
