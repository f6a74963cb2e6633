// The sources of the smaller shaders. The surface shader is in GlSurfaceShader.cpp.

#include "host/gl/GlShaders.h"

namespace Engine::GlShaders {

// Serves for both the mesh and its grown outline. Multiplying from the left by `rows` takes a dot
// product with each row of the instance's transform. The pull is pull.x where a surface faces the
// eye, pull.x + pull.y at its silhouette, and pull.x + 2 * pull.y where it faces away. The shift
// goes along the screen part of the normal, and the factor gl_Position.w cancels the perspective
// division, so that the line keeps its width at any distance. The tiny constants keep zero growth
// and a zero direction from dividing by zero. The colour leaves premultiplied.
const GlSource outline{
    R"glsl(
layout(location = 0) in vec3 position;
layout(location = 5) in vec3 smoothNormal;
layout(location = 6) in mat3x4 rows;
layout(location = 9) in vec4 instanceColor;

uniform mat4 worldToClip;
uniform vec4 eye;
uniform vec2 growth;  // The line's width in clip space; zero for the mesh itself.
uniform vec2 pull;    // Towards the eye, in the mesh's units: for all of it, and more for its flanks.

flat out vec4 color;

void main() {
    vec3 world = vec4(position, 1.0) * rows;
    vec3 facing = normalize(vec4(smoothNormal, 0.0) * rows + 1e-12);
    vec3 toEye = normalize(eye.xyz - world * eye.w);

    float headOn = dot(facing, toEye);
    float scale = length(vec4(vec3(0.577), 0.0) * rows);
    world += toEye * scale * (pull.x + pull.y * (1.0 - headOn * abs(headOn)));
    gl_Position = worldToClip * vec4(world, 1.0);

    vec2 outward = (worldToClip * vec4(facing - toEye * headOn, 0.0)).xy / max(growth, 1e-6);
    gl_Position.xy += outward * inversesqrt(dot(outward, outward) + 1e-12) * growth * gl_Position.w;
    color = vec4(instanceColor.rgb, 1.0) * instanceColor.a;
}
)glsl",
    R"glsl(
flat in vec4 color;
out vec4 result;

void main() {
    result = color;
}
)glsl"};

// Draws a blob as a turned rectangle, widened to hold its drag and its soft edge. The axis must
// have length one, or the shape is scaled with it. Gap is the signed distance to a rectangle
// shrunk by the corner radius; taking that radius off again rounds the corners. The least of four
// gaps joins four copies spread along the drag. With softness 0.2, the darkness is full at a gap
// of -0.2, half at 0 and gone at 0.2. Softness must be above zero, since smoothstep needs two
// different edges.
const GlSource shadow{
    R"glsl(
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 centerAndAxis;
layout(location = 2) in vec4 sizeAndDrag;
layout(location = 3) in vec4 looks;  // Corner radius, softness, and the two darknesses.

uniform vec4 shadowArea;

out vec2 point;
flat out vec4 shape;
flat out vec4 look;

void main() {
    point = corner * (sizeAndDrag.xy + abs(sizeAndDrag.zw) + looks.y);
    vec2 axis = centerAndAxis.zw;
    vec2 place = centerAndAxis.xy + axis * point.x + vec2(-axis.y, axis.x) * point.y;
    gl_Position = vec4((place - shadowArea.xy) * shadowArea.zw * 2.0 - 1.0, 0.0, 1.0);
    shape = vec4(sizeAndDrag.xy - looks.x, sizeAndDrag.zw);
    look = looks;
}
)glsl",
    R"glsl(
in vec2 point;
flat in vec4 shape;
flat in vec4 look;
out vec4 result;

// How far the point lies outside the rectangle without its rounding, that far along the drag.
float Gap(float along) {
    vec2 beyond = abs(point - shape.zw * along) - shape.xy;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0);
}

void main() {
    float gap = min(min(Gap(-1.0), Gap(-0.33)), min(Gap(0.33), Gap(1.0))) - look.x;
    result = vec4(look.zw * (1.0 - smoothstep(-look.y, look.y, gap)), 0.0, 0.0);
}
)glsl"};

const GlSource edgeFilter{
    R"glsl(
layout(location = 0) in vec2 corner;

void main() {
    gl_Position = vec4(corner, 0.0, 1.0);
}
)glsl",
    R"glsl(
uniform sampler2D picture;
uniform vec2 lastPixel;
out vec4 result;

// Whole pixels only: in software a filtered read costs three times as much.
vec3 At(float x, float y) {
    return texelFetch(picture, ivec2(clamp(gl_FragCoord.xy + vec2(x, y), vec2(0.0), lastPixel)), 0).rgb;
}

float Contrast(vec3 a, vec3 b) {
    return dot(abs(a - b), vec3(0.3, 0.45, 0.25));
}

void main() {
    vec3 middle = At(0.0, 0.0);
    vec3 left = At(-1.0, 0.0), right = At(1.0, 0.0), below = At(0.0, -1.0), above = At(0.0, 1.0);
    float sideways = Contrast(left, right);
    float upwards = Contrast(below, above);

    // Blending along an edge, and not across it, softens its steps and leaves a straight one sharp.
    vec3 along = (left + right - 2.0 * middle) * upwards + (below + above - 2.0 * middle) * sideways;
    result = vec4(middle + along * (0.2 / (max(sideways, upwards) + 0.02)), 1.0);
}
)glsl"};

// The paint number packs two flags: 0 is plain, 1 grey, 2 a glyph and 3 a grey glyph. A vertex
// whose slot matches none of the pictures read keeps a white texel, and so shows its plain colour.
// Glyphs hold a distance field: opacity is a half where the field equals the edge, and ramps over
// one pixel. With perPixel 0.1, a field 0.05 above the edge is already opaque. Colour is
// premultiplied in the vertex stage, so the fragment stage scales all four channels alike. The
// gleam is at its strongest within 12 units of its slanted line and gone at 48.
const GlSource canvas{
    R"glsl(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec3 paintSlotEdge;

uniform mat4 worldToClip;
uniform vec4 tint;
uniform float greyness;

out vec4 color;
out vec2 texturePoint;
flat out vec4 how;  // Whether it is a glyph, whether it is grey, its slot and its edge.

void main() {
    gl_Position = worldToClip * vec4(position, 1.0);
    color = vertexColor * tint;
    color.rgb *= color.a;
    texturePoint = uv;
    float paint = paintSlotEdge.x;
    how = vec4(step(1.5, paint), max(mod(paint, 2.0), greyness), paintSlotEdge.y, paintSlotEdge.z / 255.0);
}
)glsl",
    R"glsl(
in vec4 color;
in vec2 texturePoint;
flat in vec4 how;

uniform sampler2D picture0, picture1, picture2, picture3, picture4, picture5, picture6, picture7;
uniform vec4 lowSlots, highSlots;  // The slot that each of them stands for.
uniform vec2 shine;                // The bar's width, and where along it the gleam is.
out vec4 result;

vec4 Read(sampler2D picture, float slot, vec4 otherwise) {
    // The bias keeps a picture on its sharpest level until it is shown at half its size.
    return how.z == slot ? texture(picture, texturePoint, -0.5) : otherwise;
}

void main() {
    vec4 texel = vec4(1.0);
#ifdef READ_1
    texel = Read(picture0, lowSlots.x, texel);
#endif
#ifdef READ_4
    texel = Read(picture1, lowSlots.y, Read(picture2, lowSlots.z, Read(picture3, lowSlots.w, texel)));
#endif
#ifdef READ_8
    texel = Read(picture4, highSlots.x, Read(picture5, highSlots.y, texel));
    texel = Read(picture6, highSlots.z, Read(picture7, highSlots.w, texel));
#endif

#ifdef GLYPHS
    // The field's own derivative vanishes across a thin stroke, which would leave small text ragged.
    const float fieldSlope = 1024.0 / 28.0;  // As CanvasDrawList.h states it.
    vec4 uvSteps = vec4(dFdx(texturePoint), dFdy(texturePoint));
    float perPixel = max(fieldSlope * sqrt(0.5 * dot(uvSteps, uvSteps)), 0.001);
    texel = mix(texel, vec4(clamp((texel.r - how.w) / perPixel + 0.5, 0.0, 1.0)), how.x);
#endif
    result = color * texel;

#ifdef GREY
    result.rgb = mix(result.rgb, vec3(dot(result.rgb, vec3(0.299, 0.587, 0.114))), how.y);
#endif
#ifdef SHINE
    float off = texturePoint.x * shine.x - texturePoint.y * 24.0 - shine.y;
    result *= 0.6 * (1.0 - smoothstep(12.0, 48.0, abs(off)));
#endif
#ifdef MASK
    if (result.a < 0.5) {
        discard;
    }
#endif
}
)glsl"};

}  // namespace Engine::GlShaders
