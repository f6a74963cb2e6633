#include "host/gl/GlShaders.h"

namespace Engine::GlShaders {

const GlSource surface{
    R"glsl(
layout(location = 0) in vec3 position;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 vertexColor;
#ifndef LOOSE
layout(location = 1) in vec3 normal;
layout(location = 4) in float tint;
layout(location = 6) in mat3x4 rows;
layout(location = 9) in vec4 instanceColor;
layout(location = 10) in vec4 emissionAndGloss;
#endif

uniform mat4 worldToClip, worldToView;
uniform vec4 eye;  // A point, or with w = 0 the direction towards an orthographic camera.
uniform vec4 tiling, keyColor, skyColor, groundColor, shadowArea;
uniform vec3 toKey;
uniform vec2 shadowSlant, shadowHeights;
uniform float farPlane;

out vec4 color;
#ifdef TEXTURED
out vec2 texturePoint;
#endif
#ifdef SHADOWED
out vec4 shadowPoint;
#endif

vec3 Shade(vec3 paint, vec3 facing, vec3 toEye, float gloss) {
    // The key light wraps a little way round, which keeps rounded edges soft.
    float key = max(dot(facing, toKey) * 0.85 + 0.15, 0.0);
    vec3 light = mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5) + keyColor.rgb * key;

    // Shade is deeper in colour, not greyer.
    float dimness = clamp(1.0 - light.g, 0.0, 1.0);
    float brightest = max(max(paint.r, paint.g), max(paint.b, 0.001));
    paint *= mix(vec3(1.0), paint / brightest, dimness * 0.6);

    // The glint is set off towards the horizon, so that it lands on edges and leaves flat tops their colour.
    vec3 mirror = normalize(toKey * vec3(2.0, 0.55, 2.0) + toEye * 0.6);
    float glint = pow(max(dot(facing, mirror), 0.0001), 18.0) * gloss;
    return paint * light + keyColor.rgb * (glint * 1.6);
}

void main() {
#ifdef LOOSE
    vec3 world = position;
    vec3 facing = normalize(eye.xyz - world * eye.w);
    vec4 extras = vec4(0.0);
    color = vertexColor;
#else
    vec3 world = vec4(position, 1.0) * rows;
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 turned = normal * mat3(cross(y, z), cross(z, x), cross(x, y));
    vec3 facing = turned * inversesqrt(dot(turned, turned) + 1e-30) * (dot(x, cross(y, z)) < 0.0 ? -1.0 : 1.0);
    vec4 extras = emissionAndGloss;
    color = vertexColor * vec4(mix(vec3(1.0), instanceColor.rgb, tint), instanceColor.a);
#endif
    gl_Position = worldToClip * vec4(world, 1.0);

#ifdef LIT
    color.rgb = Shade(color.rgb, facing, normalize(eye.xyz - world * eye.w), extras.a);
#endif
    color.rgb += extras.rgb;
#ifdef BLENDED
    color.a = clamp(color.a, 0.0, 1.0);
#endif
#ifdef TEXTURED
    texturePoint = uv * tiling.xy + tiling.zw;
#endif
#ifdef SHADOWED
    shadowPoint.xy = (world.xz + shadowSlant * world.y - shadowArea.xy) * shadowArea.zw;
    shadowPoint.zw = (shadowHeights - world.y) * 4.0 + 1.0;
#endif
#ifdef DEPTH_NORMALS
    color = vec4(mat3(worldToView) * facing, (worldToView * vec4(world, 1.0)).z / farPlane);
#endif
}
)glsl",
    R"glsl(
in vec4 color;
#ifdef TEXTURED
in vec2 texturePoint;
#ifdef SLICED
uniform mediump sampler2DArray picture;
uniform float slice;
#else
uniform highp sampler2D picture;
#endif
#endif
#ifdef SHADOWED
in vec4 shadowPoint;
uniform sampler2D shadowMap;
uniform vec3 shadowLoss;
#endif
out vec4 result;

void main() {
#ifdef BLENDED
    result = vec4(color.rgb * color.a, color.a);
#else
    result = vec4(color.rgb, 1.0);
#endif

#ifdef TEXTURED
#ifdef SLICED
    vec4 texel = texture(picture, vec3(texturePoint, slice));
#else
    vec4 texel = texture(picture, texturePoint);
#endif
#ifdef BLENDED
    result *= texel;
#else
    result.rgb *= texel.rgb + (1.0 - texel.a);
#endif
#endif

#ifdef SHADOWED
    vec2 shade = textureLod(shadowMap, shadowPoint.xy, 0.0).rg * clamp(shadowPoint.zw, 0.0, 1.0);
    result.rgb *= 1.0 - shadowLoss * max(shade.x, shade.y);
#endif

#ifdef DEPTH_NORMALS
    // Red and green: the normal in a stereographic projection. Blue and alpha: the distance, coarse and fine.
    vec3 facing = normalize(color.xyz);
    float steps = clamp(color.w, 0.0, 0.99999) * 255.0;
    result = vec4(facing.xy / (1.0 - facing.z) * 0.28125 + 0.5, floor(steps) / 255.0, fract(steps));
#endif
}
)glsl"};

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
