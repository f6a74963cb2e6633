/*
 * Keeps compiled programs and wraps the GL state that painters set before drawing. Use makes a
 * program current, and Draw then draws from the bound vertex array and counts the call for
 * TakeStats.
 */
#include "host/gl/GlDevice.h"

#include <GLES3/gl3.h>

#include "host/gl/GlVertexArray.h"

namespace Engine {
namespace {

void Switch(GLenum feature, bool isOn) {
    if (isOn) {
        glEnable(feature);
    } else {
        glDisable(feature);
    }
}

}  // namespace

GlProgram& GlDevice::Use(const GlSource& source, const std::string& switches) {
    // Programs are found by the address of their source, so the source object must stay in place.
    // A program is built only if its switches are new.
    GlProgram& program = programs[&source].try_emplace(switches, source, switches).first->second;
    program.Use();
    return program;
}

void GlDevice::SetBlend(ShaderPass::Blend blend) {
    Switch(GL_BLEND, blend != ShaderPass::Blend::Opaque);
    // The source factor is one, so colours must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, blend == ShaderPass::Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void GlDevice::SetDepth(Depth depth) {
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void GlDevice::SetFaces(Faces faces) {
    Switch(GL_CULL_FACE, faces != Faces::Both);
    glFrontFace(faces == Faces::MirroredFront ? GL_CCW : GL_CW);
}

void GlDevice::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GlDevice::ClearDepthAndStencil() {
    // glClear obeys the depth mask, which SetDepth may have left off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GlDevice::Draw(int firstIndex, int indexCount, int instanceCount) {
    // GL takes a byte offset here: index 6 lies at byte 24.
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            BufferOffset(firstIndex * sizeof(uint32_t)), instanceCount);
    ++stats.drawCalls;
    stats.triangles += indexCount / 3 * instanceCount;
}

}  // namespace Engine
