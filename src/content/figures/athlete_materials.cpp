#include "content/figures/athlete_materials.h"

namespace tennis {
namespace {

// params[0] is (specular, shininess, warmth, 0), params[1] the undercoat and params[2] (shift in v, cap, 0, 0); the
// colour tints skin to the wearer's complexion.
// A face carries in uv.w how deep it lies in the shadow of a cap's peak.
constexpr const char* kSurfaceSource = R"(
void main() {
    vec4 paint = texture(mainTexture, uv.xy + vec2(0.0, params[2].x));
    vec3 albedo = (paint.rgb + params[1].rgb * (1.0 - paint.a)) * vertexColor.rgb * color.rgb;
    vec3 normal = normalize(worldNormal);
    float open = vertexColor.a * (1.0 - params[2].y * uv.w);
    // Light that has passed through skin comes out red, which keeps its shadows from turning grey.
    float shadow = 1.0 - open * smoothstep(-0.2, 0.8, dot(normal, sunDirection));
    albedo *= 1.0 + params[0].z * shadow * vec3(0.14, 0.0, -0.08);
    // Filmed against the sun, a player is lifted from the front, as a reflector beside the camera would do.
    vec3 toEye = normalize(eyePosition - worldPosition);
    float backlit = 1.0 - smoothstep(-0.2, 0.4, dot(toEye, sunDirection));
    albedo *= 1.0 + backlit * shadow * open * max(0.2 * dot(normal, toEye) + 0.16 * normal.y, 0.0);
    fragColor = vec4(shade(albedo, normal, open, params[0].x, params[0].y), 1.0);
})";

// uv.zw counts strings. Their coverage of the pixel is integrated, so that they fade to a haze with distance.
constexpr const char* kStringsSource = R"(
void main() {
    const float gauge = 0.14;
    vec2 span = fwidth(uv.zw) * 1.3 + 1e-5;
    vec2 from = uv.zw - 0.5 * span;
    vec2 to = uv.zw + 0.5 * span;
    vec2 covered = ((floor(to) - floor(from)) * gauge + min(fract(to), gauge) - min(fract(from), gauge)) / span;
    fragColor = vec4(texture(mainTexture, uv.xy).rgb, 1.0) * (1.0 - (1.0 - covered.x) * (1.0 - covered.y));
})";

// Each finish's params[0], in the order of Finish.
constexpr std::array<Vec4, 5> kSheens{
    {{0.045f, 20, 1, 0}, {0.02f, 8, 0, 0}, {0.055f, 26, 0.4f, 0}, {0.5f, 50, 0, 0}, {0, 1, 0, 0}}};

}  // namespace

MaterialPtr makeAthleteMaterial(std::string name, Finish finish) {
    static const SharedShader surface(Shader{"Athlete", kSurfaceSource});
    static const SharedShader strings(Shader{"RacketStrings", kStringsSource});
    const bool isStrings = finish == Finish::Strings;
    return makeMaterial({.name = std::move(name),
                         .shader = isStrings ? strings.get() : surface.get(),
                         .params = {kSheens[static_cast<std::size_t>(finish)]},
                         .renderQueue = isStrings ? kTransparentQueue : kOpaqueQueue,
                         .blended = isStrings,
                         .twoSided = isStrings});
}

void setUndercoat(Material& hair, Color color) {
    hair.params[1] = color;
}

void setExpression(Material& face, Expression expression) {
    face.params[2].x = -static_cast<float>(expression) / kExpressionCount;
}

void setShadedByCap(Material& face, bool shaded) {
    face.params[2].y = shaded ? 1 : 0;
}

}  // namespace tennis
