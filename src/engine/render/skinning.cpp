#include "engine/render/skinning.h"

#include <glm/gtc/quaternion.hpp>

namespace tennis {
namespace {

// A bone's placement as a dual quaternion. A mean of matrices would shrink a shoulder or a forearm as it twists;
// a mean of these keeps its girth.
struct Screw {
    Vec4 real{0};
    Vec4 dual{0};
    float scale = 0;
};

Screw toScrew(const Mat4& bone) {
    const float scale = glm::length(Vec3(bone[0]));
    const Quat turn = glm::quat_cast(glm::mat3(bone) / std::max(scale, 1e-9f));
    const Quat shift = Quat(0, Vec3(bone[3]) / 2.0f) * turn;
    return {{turn.x, turn.y, turn.z, turn.w}, {shift.x, shift.y, shift.z, shift.w}, scale};
}

Screw blend(std::span<const Screw> screws, const SkinWeights& skin) {
    Screw mean;
    for (int slot = 0; slot < 4; ++slot) {
        if (skin.weights[slot] == 0) continue;
        const Screw& screw = screws[skin.bones[slot]];
        // A quaternion and its negative are the same turn, and only the nearer of the two may be added.
        const float weight = glm::dot(screw.real, mean.real) < 0 ? -skin.weights[slot] : skin.weights[slot];
        mean.real += screw.real * weight;
        mean.dual += screw.dual * weight;
        mean.scale += screw.scale * skin.weights[slot];
    }
    const float normaliser = 1 / glm::length(mean.real);
    return {mean.real * normaliser, mean.dual * normaliser, mean.scale};
}

void carry(Vertex& vertex, const Screw& screw) {
    const Vec3 axis(screw.real);
    const auto turned = [&](Vec3 v) { return v + 2.0f * glm::cross(axis, glm::cross(axis, v) + screw.real.w * v); };
    const Vec3 shift = screw.real.w * Vec3(screw.dual) - screw.dual.w * axis + glm::cross(axis, Vec3(screw.dual));
    vertex.position = turned(vertex.position * screw.scale) + 2.0f * shift;
    vertex.normal = turned(vertex.normal);
}

}  // namespace

void skinVertices(const MeshData& mesh, std::span<const Mat4> bones, std::vector<Vertex>& posed) {
    std::vector<Screw> screws;
    screws.reserve(bones.size());
    for (const Mat4& bone : bones) {
        screws.push_back(toScrew(bone));
    }
    posed = mesh.vertices;
    for (std::size_t i = 0; i < posed.size(); ++i) {
        carry(posed[i], blend(screws, mesh.skin[i]));
    }
}

}  // namespace tennis
