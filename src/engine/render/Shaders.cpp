#include "engine/render/Shaders.h"

namespace engine::shaders {

const char* Header() { return "#version 300 es\nprecision highp float;\nprecision mediump sampler2DShadow;\n"; }

// The vertex stage is what the software driver pays most for: the model matrix is folded into the
// clip and shadow matrices on the CPU, so each vertex costs two 4x4 and one 3x3 product.
const char* const kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModelViewProjection;
uniform mat4 uModelShadow;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    vShadow = (uModelShadow * position).xyz;
    gl_Position = uModelViewProjection * position;
}
)";

// The same stage for many copies of one mesh in one call: each copy brings its own clip, shadow
// and normal matrices (folded on the CPU as above) and the colour of its material.
const char* const kWorldVertexInstanced = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in mat4 aModelViewProjection;
layout(location = 7) in mat4 aModelShadow;
layout(location = 11) in mat3 aNormalMatrix;
layout(location = 14) in vec4 aInstanceColor;
out vec3 vNormal;
out vec4 vColor;
out vec3 vShadow;
void main() {
    vec4 position = vec4(aPosition, 1.0);
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor * aInstanceColor;
    vShadow = (aModelShadow * position).xyz;
    gl_Position = aModelViewProjection * position;
}
)";

const char* const kWorldFragment = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vShadow;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uShadowStrength;
uniform vec3 uViewDirection;
uniform vec4 _Color;
uniform vec4 _Emission;
uniform float _Glow;
uniform float _Night;
out vec4 fragColor;

float Sunlit() {
    if (vShadow.x <= 0.0 || vShadow.x >= 1.0 || vShadow.y <= 0.0 || vShadow.y >= 1.0 || vShadow.z >= 1.0) return 1.0;
#if defined(SHADOW_TAPS_4)
    // Four bilinear compares: a soft edge of some four texels for four lookups.
    vec2 o = uShadowTexel;
    float sum = texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, -o.y), vShadow.z));
    sum += texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, -o.y), vShadow.z));
    sum += texture(uShadowMap, vec3(vShadow.xy + vec2(-o.x, o.y), vShadow.z));
    sum += texture(uShadowMap, vec3(vShadow.xy + vec2(o.x, o.y), vShadow.z));
    return sum * 0.25;
#else
    // One bilinear compare: the edge blends over a single texel.
    return texture(uShadowMap, vShadow);
#endif
}

void main() {
    vec4 albedo = vColor * _Color;
    vec3 n = normalize(vNormal);
    vec3 emission = _Emission.rgb * clamp(_Night + _Glow, 0.0, 1.0);
#if defined(UNLIT)
    vec3 color = albedo.rgb + emission;
    fragColor = vec4(color, 1.0);
#else
    vec3 light = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
    float facing = max(dot(n, -uSunDirection), 0.0);
#if defined(GHOST)
    vec3 color = albedo.rgb * (light + uSunColor * facing) + emission;
    fragColor = vec4(color * albedo.a, albedo.a);
#else
    float sunlit = facing > 0.0 ? Sunlit() : 0.0;
    light += uSunColor * facing * mix(1.0 - uShadowStrength, 1.0, sunlit);
    vec3 color = albedo.rgb * light + emission;
#if defined(HIGHLIGHT)
    float rim = 1.0 - max(dot(n, -uViewDirection), 0.0);
    color += vec3(1.0, 0.93, 0.55) * (0.12 + 0.6 * rim * rim);
#endif
    fragColor = vec4(color, 1.0);
#endif
#endif
}
)";

const char* const kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModelViewProjection;
void main() { gl_Position = uModelViewProjection * vec4(aPosition, 1.0); }
)";

const char* const kShadowFragment = R"(
void main() {}
)";

const char* const kParticleVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aNormal.xy;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
    float alpha = vColor.a * (1.0 - smoothstep(0.6, 1.0, length(vCorner)));
    fragColor = vec4(vColor.rgb * alpha, alpha);
}
)";

const char* const kEdgeSmoothingVertex = R"(
out vec2 vUv;
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vUv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Finds the direction of an edge from the brightness of the four diagonal neighbours and blends a
// few samples along it; where the neighbourhood is flat or the blend would overshoot it, the
// nearer blend or the pixel itself is kept. Eight lookups a pixel.
const char* const kEdgeSmoothingFragment = R"(
in vec2 vUv;
uniform sampler2D uWorld;
uniform vec2 uTexel;
out vec4 fragColor;

float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }

void main() {
    vec3 centre = texture(uWorld, vUv).rgb;
    float nw = Luma(texture(uWorld, vUv + vec2(-1.0, 1.0) * uTexel).rgb);
    float ne = Luma(texture(uWorld, vUv + vec2(1.0, 1.0) * uTexel).rgb);
    float sw = Luma(texture(uWorld, vUv + vec2(-1.0, -1.0) * uTexel).rgb);
    float se = Luma(texture(uWorld, vUv + vec2(1.0, -1.0) * uTexel).rgb);
    float m = Luma(centre);
    float lowest = min(m, min(min(nw, ne), min(sw, se)));
    float highest = max(m, max(max(nw, ne), max(sw, se)));
    vec2 along = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
    float damp = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + damp), -8.0, 8.0) * uTexel;
    vec3 near = 0.5 * (texture(uWorld, vUv - along / 6.0).rgb + texture(uWorld, vUv + along / 6.0).rgb);
    vec3 far = near * 0.5 + 0.25 * (texture(uWorld, vUv - along * 0.5).rgb + texture(uWorld, vUv + along * 0.5).rgb);
    float l = Luma(far);
    fragColor = vec4(highest - lowest < 0.05 ? centre : (l < lowest || l > highest ? near : far), 1.0);
}
)";

// Every interface quad is a rounded rectangle by signed distance (SHAPES) or a premultiplied
// texture multiplied by the tint (TEXTURES). Each batch holds one kind and is drawn with the
// program built for it: the software driver runs both sides of a branch, so one program for both
// would pay for a texture lookup on every shape pixel and the distance on every texture pixel.
// aHalfSize holds the half size and the softness.
const char* const kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aLocal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aHalfSize;
layout(location = 4) in vec4 aRadii;
layout(location = 5) in vec4 aFill;
layout(location = 6) in vec4 aOutline;
uniform vec2 uTargetSize;
out vec2 vLocal;
out vec2 vUv;
flat out vec4 vHalfSize;
flat out vec4 vRadii;
out vec4 vFill;
out vec4 vOutline;
void main() {
    vLocal = aLocal;
    vUv = aUv;
    vHalfSize = aHalfSize;
    vRadii = aRadii;
    vFill = aFill;
    vOutline = aOutline;
    vec2 ndc = aPosition / uTargetSize * 2.0 - 1.0;
    gl_Position = vec4(ndc.x, -ndc.y, 0.0, 1.0);
}
)";

const char* const kUiFragment = R"(
in vec2 vLocal;
in vec2 vUv;
flat in vec4 vHalfSize;
flat in vec4 vRadii;
in vec4 vFill;
in vec4 vOutline;
uniform sampler2D uTexture;
out vec4 fragColor;

// Distance to a box with one radius a corner (top-left, top-right, bottom-right, bottom-left; y down).
float RoundedBox(vec2 p, vec2 halfSize, vec4 radii) {
    float r = p.x < 0.0 ? (p.y < 0.0 ? radii.x : radii.w) : (p.y < 0.0 ? radii.y : radii.z);
    vec2 q = abs(p) - halfSize + r;
    return min(max(q.x, q.y), 0.0) + length(max(q, 0.0)) - r;
}

void main() {
    // x, y: half size; z: edge softness in pixels (1 for crisp, the blur for shadows); w: mode.
#if defined(TEXTURES)
    fragColor = texture(uTexture, vUv) * vFill;
#else
    float d = RoundedBox(vLocal, vHalfSize.xy, vRadii);
    float soft = vHalfSize.z;
    float coverage = clamp(0.5 - d / soft, 0.0, 1.0);
    vec4 color = vFill;
    // The outline lies inside the edge; vOutline.a carries its colour's alpha, its width comes in vUv.x.
    float width = vUv.x;
    if (width > 0.0) {
        float inner = clamp(0.5 - (d + width) / soft, 0.0, 1.0);
        color = mix(vOutline, vFill, inner);
    }
    fragColor = vec4(color.rgb, 1.0) * color.a * coverage;
#endif
}
)";

}  // namespace engine::shaders
