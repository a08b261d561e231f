/*
 * Supplies what drawing needs from scene objects: skinning matrices, world bounds, the ribbon
 * behind a moving object, and a shared list of submitted meshes. A trail gathers points in
 * `onLateUpdate`, newest first, and `ribbon` turns them into triangles that face the given eye.
 */
#include "engine/render/renderers.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/bounds.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kShortestTrailStep = 0.02f;  // metres; shorter steps give the ribbon no direction

}  // namespace

std::vector<Mat4> Skeleton::skinMatrices() const {
    std::vector<Mat4> matrices(std::min(bones.size(), inverseBindPose.size()));
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // A missing bone takes the object's own matrix, so its vertices move with the object as a
        // whole.
        matrices[i] = bones[i] ? bones[i]->worldMatrix() * inverseBindPose[i] : object().worldMatrix();
    }
    return matrices;
}

Bounds MeshRenderer::worldBounds() const {
    if (!mesh) return {object().position(), object().position()};
    if (skeleton && mesh->boneCount() > 0) return mesh->skinnedBounds(skeleton->skinMatrices());
    return transformBounds(object().worldMatrix(), mesh->bounds());
}

void TrailRenderer::onLateUpdate() {
    const double now = clocks::gameTime();
    const Vec3 position = object().position();
    if (points_.empty() || glm::distance(position, points_.front().position) >= kShortestTrailStep) {
        points_.push_front({position, now});
    }
    while (!points_.empty() && now - points_.back().gameTime > time) {
        points_.pop_back();
    }
}

MeshData TrailRenderer::ribbon(Vec3 eye) const {
    MeshData ribbon;
    if (points_.size() < 2) return ribbon;
    const std::size_t last = points_.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const Vec3 centre = points_[i].position;
        // Runs between both neighbours; the ends have only one and use themselves as the other.
        const Vec3 along = points_[std::min(i + 1, last)].position - points_[i > 0 ? i - 1 : 0].position;
        const Vec3 across = glm::cross(along, eye - centre);
        const float u = static_cast<float>(i) / static_cast<float>(last);
        // The floor keeps the division finite where the trail points straight at the eye; the
        // ribbon then has no width there.
        const Vec3 side = across * (glm::mix(startWidth, endWidth, u) / 2 / std::max(glm::length(across), 1e-6f));
        ribbon.vertices.push_back({.position = centre - side, .uv = {u, 0, 0, 0}});
        ribbon.vertices.push_back({.position = centre + side, .uv = {u, 1, 0, 0}});
    }
    // Three points give six vertices and two quads: 0, 2, 1, 1, 2, 3 and then 2, 4, 3, 3, 4, 5.
    for (std::uint32_t i = 0; i < 2 * last; i += 2) {
        ribbon.indices.insert(ribbon.indices.end(), {i, i + 2, i + 1, i + 1, i + 2, i + 3});
    }
    return ribbon;
}

std::vector<MeshSubmission>& submittedMeshes() {
    static std::vector<MeshSubmission> submissions;
    return submissions;
}

void submitMesh(MeshSubmission submission) {
    submittedMeshes().push_back(std::move(submission));
}

}  // namespace tennis
