// The source of the surface shader, which draws everything in the world but outlines and shadows. It is the
// largest of the shaders, and the one with most switches, so it has a file of its own.

#include "host/gl/GlShaders.h"

namespace Engine::GlShaders {

// The cross products form the cofactors of the transform, which keep normals perpendicular under
// uneven scaling; the sign of the determinant turns them back for mirrored instances. With LOOSE,
// surfaces count as facing the eye. Shadows hold up to their height and fade over the next quarter
// unit: 0.125 above gives (-0.125) * 4 + 1 = 0.5. An opaque surface shows its paint where the
// texture is transparent. DEPTH_NORMALS replaces the colour, so lighting is wasted on it. Its
// distance of 0.5 gives 127.5 steps: 127 / 255 in blue and 0.5 in alpha.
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

}  // namespace Engine::GlShaders
