#include "content/interface/tour/toss_coin.h"

#include <algorithm>
#include <array>

#include "engine/base/screen.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kRadius = 2.5f;
constexpr std::uint32_t kSegments = 72;

// The menus' main camera.
constexpr float kCameraZ = -20.4f;
constexpr float kCameraHalfAngle = 15;
// The least that it must see at the coin for the slide to stop short of the portraits, and the flight of the header.
constexpr Vec2 kRoom{37, 21.5f};
constexpr float kRestHeight = 0.44f;  // viewport units

// A circle of the coin's surface, in radii, and the normal there.
struct Ring {
    float radius;
    float z;
    Vec2 normal;  // outwards, along z
};

// From the middle of a face, which is slightly domed to catch the light, over the raised rim to the middle of the edge.
constexpr std::array kProfile{
    Ring{0, -0.055f, {0, -1}},
    Ring{0.84f, -0.045f, {0.2f, -1}},
    Ring{0.85f, -0.05f, {-1, -0.6f}},
    Ring{0.88f, -0.085f, {-0.3f, -1}},
    Ring{0.97f, -0.085f, {0.3f, -1}},
    Ring{1, -0.055f, {1, -0.4f}},
    Ring{1, 0, {1, 0}},
};

// Polished metal under two studio lamps.
constexpr std::string_view kMetal = R"(
void main() {
    vec3 normal = normalize(worldNormal);
    vec3 mirrored = reflect(normalize(worldPosition - eyePosition), normal);
    float lamp = pow(max(dot(mirrored, normalize(vec3(-0.45, 0.55, -0.7))), 0.0), 10.0);
    float fill = pow(max(dot(mirrored, normalize(vec3(0.6, -0.4, -0.6))), 0.0), 5.0);
    float light = 0.62 + 0.3 * max(-normal.z, 0.0) + 0.16 * mirrored.y + 0.16 * fill;
    vec3 albedo = texture(mainTexture, uv.xy).rgb;
    fragColor = vec4(albedo * light + vec3(1.0, 0.93, 0.72) * lamp * 0.42, 1.0);
}
)";

// The half that is seen from -z.
MeshData turnHalf() {
    MeshData mesh;
    for (const auto& [radius, z, normal] : kProfile) {
        for (std::uint32_t step = 0; step < kSegments; ++step) {
            const float angle = 2 * kPi * static_cast<float>(step) / kSegments;
            const Vec2 outwards{std::cos(angle), std::sin(angle)};
            mesh.vertices.push_back({.position = Vec3(outwards * radius, z) * kRadius,
                                     .normal = glm::normalize(Vec3(outwards * normal.x, normal.y)),
                                     .uv = Vec4(0.5f + outwards * radius / 2.0f, 0, 0)});
        }
    }
    for (std::uint32_t inner = 0; inner + kSegments < mesh.vertices.size(); ++inner) {
        const std::uint32_t next = inner - inner % kSegments + (inner + 1) % kSegments;
        mesh.indices.insert(mesh.indices.end(),
                            {inner, next + kSegments, inner + kSegments, inner, next, next + kSegments});
    }
    return mesh;
}

float viewHeight() {
    return std::max(kRoom.y, kRoom.x * screen::size().y / screen::size().x);
}

Vec3 restPosition() {
    const float distance = viewHeight() / 2 / std::tan(glm::radians(kCameraHalfAngle));
    return {0, (kRestHeight - 0.5f) * viewHeight(), kCameraZ + distance};
}

}  // namespace

float tossCoinFoot() {
    return kRestHeight - kRadius / viewHeight();
}

Object& addTossCoin(Object& parent) {
    Object& coin = parent.addChild("Coin");
    coin.localPosition = restPosition();
    coin.add<Figure>();

    const auto half = std::make_shared<const Mesh>("CoinHalf", turnHalf());
    const auto metal = std::make_shared<const Shader>(Shader{.name = "Coin", .fragmentSource = std::string(kMetal)});
    for (const auto& [face, angles] : {std::pair{"coin_you", Vec3(0, 0, 180)}, {"coin_rival", Vec3(0, 180, 0)}}) {
        Object& side = coin.addChild(face);
        side.localRotation = fromEuler(angles);
        auto& renderer = side.add<MeshRenderer>();
        renderer.mesh = half;
        renderer.material = makeMaterial({.shader = metal, .mainTexture = loadTexture(std::string("UI/Tour/") + face)});
    }
    return coin;
}

}  // namespace tennis
