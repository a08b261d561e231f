/*
 * Dresses the ball, its landing mark and the players' shadows by adding child objects with a quad
 * and a material. The ball's quad is rebuilt in its vertex shader to face the eye, while the flat
 * pictures go through addDecal, whose GroundDecal component lays them on the court again at each
 * late update. Render queues set the order: decals use the shadow queue, trails come one above the
 * transparent queue, and the ball one above its trails.
 */
#include "content/venues/match_props.h"

namespace tennis {
namespace {

constexpr float kDecalHeight = 0.014f;  // metres; above the lines
constexpr Color kShadowColor = rgb(0x040818);

// A disc that faces the eye and is shaded as a sphere, which gives it a smooth edge at any size. It is drawn larger the
// further away it is, so that it stays easy to follow at the far baseline.
const SharedShader kBallShader(Shader{.name = "Ball",
                                      .fragmentSource = R"(
void main() {
    float radius = length(uv.xy);
    float coverage = clamp((1.0 - radius) / fwidth(uv.x) + 0.5, 0.0, 1.0);
    vec3 normal = vec3(uv.xy, sqrt(max(1.0 - radius * radius, 0.0)));
    vec3 turned = vec3(normal.x, mat2(uv.z, uv.w, -uv.w, uv.z) * normal.yz);
    float seam = 1.0 - smoothstep(0.05, 0.14, abs(turned.z - 0.9 * (turned.x * turned.x - turned.y * turned.y)));
    float light = smoothstep(-0.7, 0.7, dot(normal, vec3(-0.45, 0.7, 0.55)));
    vec3 felt = mix(vec3(0.5, 0.62, 0.1), color.rgb, light);
    fragColor = vec4(mix(felt, vec3(1.0), seam * 0.5 * light), 1.0) * coverage;
})",
                                      .vertexSource = R"(
void displace() {
    vec3 centre = model[3].xyz;
    vec3 away = centre - eyePosition;
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), away));
    vec3 up = normalize(cross(away, right));
    float radius = 0.054 + 0.0012 * length(away);
    uv = vec4((uv.xy - 0.5) * 2.8, cos(centre.z * 1.5), sin(centre.z * 1.5));
    worldPosition = centre + (right * uv.x + up * uv.y - normalize(away) * 3.0) * radius;
})"});

// Keeps its object flat on the ground beneath its parent.
class GroundDecal : public Component {
public:
    // Works in world space, so that neither the height nor the tilt of the parent carries over to
    // the decal. It needs a parent, which addDecal provides.
    void onLateUpdate() override {
        const Vec3 above = object().parent()->position();
        // A parent kept below the court takes its decal along: at a height of -10 the decal is at
        // -10 too, out of sight. With the parent at 2.3, or slightly below the ground, the decal
        // stays at 0.014.
        const bool putAway = above.y < -0.5f;
        object().setPosition({above.x, putAway ? above.y : kDecalHeight, above.z});
        // The quarter turn about x lays the upright quad flat. It is set anew each time because a
        // turn of the parent would otherwise tip it.
        object().setEulerAngles({90, 0, 0});
    }
};

MaterialPtr spriteMaterial(std::string_view texture, Color color, int queue) {
    return makeMaterial({.name = std::string(texture),
                         .shader = findShader("Sprites/Default"),
                         .mainTexture = loadTexture(texture),
                         .color = color,
                         .renderQueue = queue});
}

// The size is a local scale, so it is in metres only while the parent is unscaled. Its second
// number runs along the world's z once the quad lies flat.
void addDecal(Object& parent, std::string name, std::string_view texture, Color color, Vec2 size) {
    Object& decal = parent.addChild(std::move(name));
    decal.localScale = {size, 1};
    decal.add<GroundDecal>();
    auto& renderer = decal.add<MeshRenderer>();
    renderer.mesh = unitQuad();
    renderer.material = spriteMaterial(texture, color, kShadowQueue);
}

}  // namespace

TrailRenderer& addBallLook(Object& ball) {
    // The object's own turn and scale have no effect on the picture, since the shader uses just
    // its position. It draws a radius of 0.054 + 0.0012 for each unit of distance, so 0.09 at 30
    // units. The quad reaches 1.4 radii out, which leaves room for the soft edge.
    auto& picture = ball.addChild("Felt").add<MeshRenderer>();
    picture.mesh = unitQuad();
    picture.material = makeMaterial({.name = "Ball",
                                     .shader = kBallShader.get(),
                                     .color = rgb(0xf0ff48),
                                     .renderQueue = kTransparentQueue + 2,
                                     .blended = true});
    addDecal(ball, "BallShadow", "Texture/Ball/Blob", {Vec3(kShadowColor), 0.6f}, {0.28f, 0.42f});

    // The trail starts with the low-speed material. Nothing here switches to the high-speed one;
    // the returned reference lets the caller do so.
    auto& trail = ball.add<TrailRenderer>();
    trail.material = lowSpeedTrailMaterial();
    trail.time = 0.22f;
    trail.startWidth = 0.2f;
    trail.endWidth = 0.05f;
    return trail;
}

MaterialPtr lowSpeedTrailMaterial() {
    return spriteMaterial("Texture/Ball/Trail", rgb(0xfaffd8, 0.7f), kTransparentQueue + 1);
}

MaterialPtr highSpeedTrailMaterial() {
    return spriteMaterial("Texture/Ball/FastTrail", kWhite, kTransparentQueue + 1);
}

void addLandingMarkLook(Object& mark) {
    addDecal(mark, "Mark", "Texture/Ball/Mark", kWhite, {0.36f, 0.56f});
}

void addPlayerShadowLook(Object& shadow) {
    addDecal(shadow, "Blob", "Texture/Ball/Blob", {Vec3(kShadowColor), 0.16f}, {1.5f, 1.3f});
}

}  // namespace tennis
