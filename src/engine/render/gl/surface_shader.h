/*
 * Shades a surface in two stages that meet in the varyings: the vertex stage works out the colour
 * in the shade, the sun's share, the distance ahead and the place in the wide shadow map, and the
 * fragment stage puts them together. The sun's share travels apart from the shade because a shadow
 * may take away only that part, pixel by pixel. The distance in vSunlit.w runs along eyeForward,
 * not straight to the eye, and both the haze and the fading of shadows read it. Without LIT the
 * sun's share stays black, so a shadow then dims nothing but the glint of GLOSSY.
 */
#pragma once

namespace gl {

// One shader for every surface, compiled for each mix of LIT, GLOSSY, TEXTURED, SHADOWS and OUTLINE.
// All that can be is worked out for each vertex, since pixels are many.
inline constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 model, viewProjection, toStillMap;
uniform mat3 normalMatrix;
uniform vec3 eye, eyeForward, toSun, sunColor, lightFromAbove, lightFromBelow, glow;
uniform vec2 outlineWidth, finish;
uniform float shadowTexel;
uniform vec4 tint;

out vec4 vShaded; // the colour in the shade, and alpha
out vec4 vSunlit; // what the sun adds, and the distance ahead
out vec2 vUv;
out vec3 vStill, vNormal, vToEye, vAlbedo;

void main() {
    vec3 world = (model * vec4(position, 1.0)).xyz;
    vec3 facing = normalize(normalMatrix * normal);
    vec4 albedo = color * tint;
    gl_Position = viewProjection * vec4(world, 1.0);
    vShaded = albedo;
    vSunlit = vec4(0.0, 0.0, 0.0, dot(world - eye, eyeForward));
    vUv = uv;
#ifdef OUTLINE
    vec2 outwards = (viewProjection * vec4(facing, 0.0)).xy / outlineWidth;
    gl_Position.xy += outwards / max(length(outwards), 1e-4) * outlineWidth * gl_Position.w;
#endif
#ifdef LIT
    vec3 diffuse = albedo.rgb * (1.0 - 0.45 * finish.y);
    // A little of the light from all around comes from the sun's side, so that shapes show in the shade.
    vec3 around = mix(lightFromBelow, lightFromAbove, facing.y * 0.5 + 0.5) * (1.0 + 0.08 * dot(facing.xz, toSun.xz + toSun.zx * vec2(0.7, -0.7)));
    vShaded.rgb = diffuse * around;
    vSunlit.rgb = diffuse * sunColor * max(dot(facing, toSun), 0.0);
#endif
    vShaded.rgb += glow;
    // Looked up a little off the surface, which would otherwise shade itself.
    vStill = (toStillMap * vec4(world + (facing * 1.4 + toSun) * shadowTexel, 1.0)).xyz * 0.5 + 0.5;
    vNormal = facing;
    vToEye = eye - world;
    vAlbedo = albedo.rgb;
})";

// The order of steps matters: shadows scale the sun first, reflections go over the textured
// colour, and haze comes last so that it covers reflections too. The fade of shadows raises `sun`
// towards 1 with distance; before the fade begins its value is negative and max() ignores it. In
// `seen`, ground turns to sky around mirrored.y = 0 in a band that narrows with smoothness: about
// 0.5 to either side at finish.x = 0, but 0.015 at 1, where 1.03 still keeps the divisor above
// zero. At full smoothness `mirror` grows from 0.08 face on to 0.58 at a grazing angle.
inline constexpr const char* kSurfaceFragment = R"(
uniform sampler2D picture;
uniform highp sampler2DShadow stillMap, movingMap;
uniform vec3 toSun, sunColor, zenith, horizon, lightFromBelow;
uniform vec2 haze, shadowFade; // each a scale and an offset of the distance
uniform vec2 finish;           // smoothness, metallic
// Both maps look along the sun, so the one's place is the other's scaled and moved, and a pixel needs only
// one place passed to it.
uniform vec3 stillToMovingScale, stillToMovingOffset;

in vec4 vShaded, vSunlit;
in vec2 vUv;
in vec3 vStill, vNormal, vToEye, vAlbedo;
out vec4 result;

void main() {
    float sun = 1.0;
#ifdef SHADOWS
    sun = texture(stillMap, vStill);
    vec3 moving = vStill * stillToMovingScale + stillToMovingOffset;
    // Pixels beyond the narrow map skip it, and where they all do it costs nothing.
    if (all(lessThan(abs(moving.xy - 0.5), vec2(0.5)))) sun *= texture(movingMap, moving);
    sun = max(sun, min(vSunlit.w * shadowFade.x + shadowFade.y, 1.0));
#endif
    vec4 texel = vec4(1.0);
#ifdef TEXTURED
    texel = texture(picture, vUv);
#endif
    result = vec4(vShaded.rgb + vSunlit.rgb * sun, vShaded.a) * texel;
#ifdef GLOSSY
    vec3 facing = normalize(vNormal), toEye = normalize(vToEye), mirrored = reflect(-toEye, facing);
    vec3 sky = mix(horizon, zenith, clamp(mirrored.y * 1.3, 0.0, 1.0));
    vec3 seen = mix(lightFromBelow * 0.45, sky, clamp(mirrored.y / (1.03 - finish.x) + 0.5, 0.0, 1.0));
    float grazing = 1.0 - abs(dot(facing, toEye));
    float mirror = finish.x * (0.08 + 0.5 * grazing * grazing * grazing);
    float glint = pow(max(dot(mirrored, toSun), 0.0), 8.0 + 150.0 * finish.x * finish.x) * finish.x * sun;
    result.rgb = mix(result.rgb, seen, mirror) + vAlbedo * texel.rgb * dot(seen, vec3(0.24)) * finish.y + sunColor * glint * 1.6;
    result.a = min(result.a + mirror + glint, 1.0);
#endif
    result.rgb = mix(result.rgb, horizon, clamp(vSunlit.w * haze.x + haze.y, 0.0, 1.0));
})";

} // namespace gl
