/*
 * Keeps the shader text for the stadium's surfaces and hands out a shared shader for each kind. A
 * getter builds its SharedShader on the first call, holds it in a function-local static and calls
 * get() on it at every request. Solid, ground, terrace and sign write an alpha of 1, while band
 * and netting scale colour and alpha alike by coverage, which suits premultiplied blending.
 * Netting and terrace share the bars function, and crowd alone brings a vertex stage.
 */
#include "content/scenery/scenery_shaders.h"

#include <fmt/core.h>

#include "content/scenery/venue.h"

namespace tennis::scenery_shaders {
namespace {

// How much of this pixel is covered by bars of the given width, centred on the whole numbers of x.
const std::string kBars = R"(
float bars(float x, float width) {
    float pixel = fwidth(x) * 1.3 + 1e-5;
    vec2 ends = x + 0.5 * (vec2(pixel, -pixel) + width);
    ends = floor(ends) * width + min(fract(ends), width);
    return (ends.x - ends.y) / pixel;
})";

// uv.xy addresses the map and uv.zw the grain. A map value of 0.25 gives 0.25 * 2 = 0.5 and so
// halves the grain, while values above 0.5 brighten it.
constexpr const char* kGround = R"(
void main() {
    vec3 grain = texture(mainTexture, uv.zw, -1.0).rgb;
    fragColor = vec4(grain * texture(secondTexture, uv.xy).rgb * 2.0, 1.0);
})";

// Measures how much of the pixel's span across the band overlaps the paint from -uv.y to uv.y.
// Outside it the overlap turns negative, hence the clamp. A line thinner than a pixel fades
// instead of breaking up: with uv.y 0.02 and a pixel of 0.08, the middle gets 0.04 / 0.08 = 0.5.
constexpr const char* kBand = R"(
void main() {
    float pixel = length(vec2(dFdx(uv.x), dFdy(uv.x))) * 1.2 + 1e-6;
    float covered = min(uv.x + 0.5 * pixel, uv.y) - max(uv.x - 0.5 * pixel, -uv.y);
    fragColor = vec4(vertexColor.rgb, 1.0) * (vertexColor.a * clamp(covered / pixel, 0.0, 1.0));
})";

// From afar the true cords would all but vanish, so they thicken with distance.
constexpr const char* kNetting = R"(
void main() {
    float thickness = clamp(0.05 + (eyePosition.z - worldPosition.z) * 0.006, 0.08, 0.22);
    float open = (1.0 - bars(uv.x, thickness)) * (1.0 - bars(uv.y, thickness));
    fragColor = vec4(vertexColor.rgb, 1.0) * (1.0 - open);
})";

// The bars on uv.y, 0.12 wide, are the aisles: mix puts steps there and seats elsewhere. The steps
// double uv.x, so there are two to a row. The vertex alpha is spent as light, and the output is
// opaque.
constexpr const char* kTerrace = R"(
void main() {
    vec3 seats = vertexColor.rgb * (1.0 - 0.45 * bars(uv.x, 0.45));
    vec3 steps = vec3(0.74, 0.75, 0.78) * vertexColor.a * (1.0 - 0.3 * bars(uv.x * 2.0, 0.45));
    fragColor = vec4(mix(seats, steps, bars(uv.y, 0.12)), 1.0);
})";

// Takes two samples, a quarter of a pixel to either side along the screen's x. The negative bias
// picks a sharper mip level, and averaging the pair softens the shimmer that this brings.
constexpr const char* kSign = R"(
void main() {
    vec2 step = 0.25 * dFdx(uv.xy);
    vec3 both = texture(mainTexture, uv.xy - step, -1.1).rgb + texture(mainTexture, uv.xy + step, -1.1).rgb;
    fragColor = vec4(both * 0.5 * vertexColor.rgb, 1.0);
})";

constexpr const char* kCrowd = "void main() { fragColor = texture(mainTexture, uv.xy, -0.4) * vertexColor; }";

// Cutting each card to its own picture spares many blended pixels: most people are far narrower than their cell.
constexpr const char* kCrowdVertex = R"(
uniform highp sampler2D secondTexture;
void displace() {
    vec2 toEye = normalize(eyePosition.xz - worldPosition.xz);
    vec2 right = vec2(-toEye.y, toEye.x);
    float turn = degrees(acos(clamp(dot(worldNormal.xz, toEye), -1.0, 1.0)));
    float facing = min(round(turn / kFacingStep), kLastFacing);
    float mirror = facing > 0.0 && dot(worldNormal.xz, right) < 0.0 ? -1.0 : 1.0;
    vec2 cell = floor(uv.xy * kCells) + vec2(0.0, facing);
    vec2 edges = textureLod(secondTexture, (cell + 0.5) / kCells, 0.0).rg;
    float across = uv.z < 0.0 ? edges.x : edges.y;
    float sway = 0.02 * sign(uv.w) * sin(time * (0.7 + 0.2 * uv.w) + uv.w * 9.0);
    worldPosition.xz += right * ((across - 0.5) * 2.0 * abs(uv.z) * mirror + sway);
    uv.xy = vec2(cell.x + across, uv.y * kCells.y + facing) / kCells;
})";

// Each is made anew for each match, so that the menu keeps none of their programs.
SharedShader make(std::string name, std::string fragment, std::string vertex = {}) {
    return SharedShader(Shader{std::move(name), std::move(fragment), std::move(vertex)});
}

}  // namespace

ShaderPtr solid() {
    static const SharedShader shader = make("Solid", "void main() { fragColor = vec4(vertexColor.rgb, 1.0); }");
    return shader.get();
}

ShaderPtr ground() {
    static const SharedShader shader = make("Ground", kGround);
    return shader.get();
}

ShaderPtr band() {
    static const SharedShader shader = make("Band", kBand);
    return shader.get();
}

ShaderPtr netting() {
    // kBars goes first because GLSL needs a function declared before its use. At 10 units along z
    // a cord covers 0.05 + 10 * 0.006 = 0.11 of a mesh.
    static const SharedShader shader = make("Netting", kBars + kNetting);
    return shader.get();
}

ShaderPtr terrace() {
    static const SharedShader shader = make("Terrace", kBars + kTerrace);
    return shader.get();
}

ShaderPtr sign() {
    static const SharedShader shader = make("Sign", kSign);
    return shader.get();
}

ShaderPtr crowd() {
    // The numbers are printed with a decimal point because GLSL ES does not turn an int into a
    // float. The vertex text is an argument, not part of the format string, as fmt would take its
    // braces for fields. With a step of 34 degrees, a turn of 60 gives 1.76 and so facing 2; from
    // 85 degrees on it stays at 3, the last.
    static const SharedShader shader =
        make("Crowd", kCrowd,
             fmt::format("const float kFacingStep = {:.1f}, kLastFacing = {}.0; const vec2 kCells = vec2({}, {});{}",
                         kCrowdFacingStep, kCrowdFacingCount - 1, kCrowdAtlasColumns, kCrowdAtlasRows, kCrowdVertex));
    return shader.get();
}

}  // namespace tennis::scenery_shaders
