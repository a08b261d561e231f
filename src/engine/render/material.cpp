/*
 * Holds the built-in fragment sources and hands them out by name, as shared shaders.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace tennis {
namespace {

// Lighting needs the plain colour, so the premultiplied texel is divided by its alpha, with a
// floor against zero, and multiplied by it again at the end. The vertex alpha serves as occlusion
// here, not as opacity.
constexpr const char* kLit = R"(
void main() {
    vec4 texel = texture(mainTexture, uv.xy);
    vec3 albedo = texel.rgb / max(texel.a, 0.004) * color.rgb * vertexColor.rgb;
    vec3 normal = gl_FrontFacing ? worldNormal : -worldNormal;
    fragColor = vec4(shade(albedo, normal, vertexColor.a, params[0].x, params[0].y), 1.0) * (texel.a * color.a);
})";

constexpr const char* kUnlit = R"(
void main() {
    vec4 tint = color * vertexColor;
    fragColor = texture(mainTexture, uv.xy) * vec4(tint.rgb * tint.a, tint.a);
})";

}  // namespace

ShaderPtr findShader(std::string_view name) {
    // Made on the first call and kept, so a name gives the same pointer each time. An unknown name
    // gives null.
    static const std::array<ShaderPtr, 3> shaders{
        std::make_shared<Shader>(Shader{.name = "Lit", .fragmentSource = kLit}),
        std::make_shared<Shader>(Shader{.name = "Unlit", .fragmentSource = kUnlit}),
        std::make_shared<Shader>(Shader{.name = "Sprites/Default", .fragmentSource = kUnlit, .sprite = true}),
    };
    const auto found = std::ranges::find(shaders, name, &Shader::name);
    return found == shaders.end() ? nullptr : *found;
}

}  // namespace tennis
