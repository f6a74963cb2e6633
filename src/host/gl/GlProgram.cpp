/*
 * Compiles a vertex and a fragment shader with a chosen set of defines, links them, and sets
 * uniforms by name. Compilation is not checked by itself: a stage that failed makes the link fail,
 * and the constructor then throws with the logs of both stages and of the link. Uniform locations
 * are looked up once and kept, which holds because a program is linked just once.
 */
#include "host/gl/GlProgram.h"

#include <array>
#include <sstream>
#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace Engine {
namespace {

using Message = std::array<char, 2048>;

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view switches, std::string_view body) {
    // GLSL wants the version line before anything else, so the switches go after it. Fragment
    // shaders in ES have no default precision for floats, hence the second line.
    std::string text = "#version 300 es\nprecision highp float;\n";
    std::istringstream names{std::string(switches)};
    // Splitting at white space turns "LIT SHADOWED" into two defines, and an empty string into
    // none.
    for (std::string name; names >> name;) {
        text += fmt::format("#define {}\n", name);
    }
    text += body;

    const GLuint shader = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    // Zeroed, so that an empty log reads as an empty string. A longer log is cut to fit.
    Message message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This merely marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return message.data();
}

}  // namespace

GlProgram::GlProgram(const GlSource& source, std::string_view switches) {
    std::string remarks = Attach(program, GL_VERTEX_SHADER, switches, source.vertex);
    remarks += Attach(program, GL_FRAGMENT_SHADER, switches, source.fragment);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        Message message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        // The program member is complete by now, so its destructor still runs when this throws.
        throw std::runtime_error(
            fmt::format("A shader ({}) was refused: {}{}", switches, remarks, message.data()));
    }
}

void GlProgram::Use() const {
    glUseProgram(program);
}

void GlProgram::Set(const char* name, float value) {
    glUniform1f(Locate(name), value);
}

void GlProgram::Set(const char* name, Vector2 value) {
    glUniform2f(Locate(name), value.x, value.y);
}

void GlProgram::Set(const char* name, Vector3 value) {
    glUniform3f(Locate(name), value.x, value.y, value.z);
}

void GlProgram::Set(const char* name, Vector4 value) {
    glUniform4f(Locate(name), value.x, value.y, value.z, value.w);
}

void GlProgram::Set(const char* name, const Matrix4& value) {
    // GL_FALSE means that the floats are read column by column. The matrix must hold its sixteen
    // floats in one run, starting at value[0].x.
    glUniformMatrix4fv(Locate(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::SetTextureUnit(const char* name, int unit) {
    // Samplers take their unit as an integer; GL refuses a float for them.
    glUniform1i(Locate(name), unit);
}

int GlProgram::Locate(const char* name) {
    // A name that the variant lacks is kept as -1, which the glUniform calls ignore, so it is not
    // asked for again either. The string_view finds a known name without building a string.
    const auto known = locations.find(std::string_view(name));
    return known != locations.end() ? known->second : locations[name] = glGetUniformLocation(program, name);
}

}  // namespace Engine
