/*
 * Turns the scene into a sorted list of what one camera has to draw. Stage gathers the active
 * components and settles the lighting of each layer; DrawList then filters by camera, builds items
 * for meshes, shadows, trails and submissions, and sorts them. An item needs its bounds before it
 * reaches add, which takes the distance from them and drops what is out of view. Items point at
 * materials, lighting and the poses held by the list, so they must not outlive these.
 */
#include "engine/render/passes/draw_list.h"

#include <algorithm>

#include "engine/render/bounds.h"
#include "engine/render/left_out.h"
#include "engine/scene/scene.h"

namespace tennis::rendering {
namespace {

constexpr float kShadowLift = 0.012f;  // metres; clear of the ground in the depth buffer

// True when every corner lies beyond the same side of the view.
bool isOutOfView(const Bounds& bounds, const Mat4& viewProjection) {
    // A bit survives only if all corners are beyond that side. A box whose corners are beyond
    // different sides is therefore kept, even if none of it shows.
    unsigned sides = ~0u;
    for (const Vec3& corner : corners(bounds)) {
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            // Two bits per axis, x highest. A clip position of (3, 0, 0) with w = 2 is beyond the
            // right side only and gives binary 010000. Comparing with w avoids dividing by it.
            beyond = beyond << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
        }
        sides &= beyond;
    }
    return sides != 0;
}

// Slides points along the sunlight onto the ground. With towardsSun at (1, 2, 0), the point (0, 4,
// 0) lands at (-2, kShadowLift, 0). The y of towardsSun must not be 0; addShadow returns early for
// a sun that is not above the horizon.
Mat4 flattenAlong(Vec3 towardsSun) {
    Mat4 matrix(1);
    matrix[1] = {-towardsSun.x / towardsSun.y, 0, -towardsSun.z / towardsSun.y, 0};
    matrix[3].y = kShadowLift;
    return matrix;
}

bool isLeftOut(const Renderer& renderer) {
    const auto& leaveOut = leftOut().renderers;
    return leaveOut && leaveOut(renderer);
}

const Figure* figureOf(const MeshRenderer& renderer) {
    return renderer.skeleton ? renderer.skeleton.get() : renderer.object().getInParents<Figure>();
}

DrawItem itemOf(MeshPtr mesh, const Material& material, const Lighting& lighting) {
    return {.mesh = std::move(mesh),
            .material = &material,
            .texture = material.mainTexture,
            .color = material.color,
            .lighting = &lighting,
            .queue = material.renderQueue};
}

// Near things first spare the shading of what they hide; blended ones have to come last to first.
std::tuple<int, bool, float> drawingOrder(const DrawItem& item) {
    // Within a queue, opaque items at distances 2 and 5 are drawn in that order; blended ones sort
    // as -5 and -2, so the farther goes first.
    return {item.queue, item.isBlended(), item.isBlended() ? -item.distance : item.distance};
}

}  // namespace

Stage::Stage() {
    // The fallback for layers without a Lighting of their own, so that no entry is null.
    static const Lighting daylight;
    lightingByLayer.fill(&daylight);
    for (Component* component : allComponents()) {
        if (!component->isActiveAndEnabled()) continue;
        if (auto* mesh = dynamic_cast<MeshRenderer*>(component)) meshes.push_back(mesh);
        if (auto* trail = dynamic_cast<TrailRenderer*>(component)) trails.push_back(trail);
        if (auto* camera = dynamic_cast<Camera*>(component)) cameras.push_back(camera);
        if (auto* lighting = dynamic_cast<Lighting*>(component)) lightingByLayer[lighting->object().layer] = lighting;
    }
    // False sorts before true, so cameras that draw into a texture come before those without one,
    // whatever their depth.
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->depth); });
}

// A shadow has no material and so counts as blended: it sorts after the opaque items of its queue.
bool DrawItem::isBlended() const {
    return !material || material->blended || (material->shader && material->shader->sprite);
}

bool DrawItem::isTwoSided() const {
    return material && (material->twoSided || (material->shader && material->shader->sprite));
}

DrawList::DrawList(const Stage& stage, const Camera& camera)
    : viewProjection(camera.projectionMatrix() * camera.viewMatrix()), eye(camera.object().position()) {
    for (const MeshRenderer* renderer : stage.meshes) {
        const int layer = renderer->object().layer;
        if (!camera.sees(layer) || isLeftOut(*renderer)) continue;
        if (renderer->mesh && renderer->material) addMesh(*renderer, *stage.lightingByLayer[layer]);
        if (renderer->shadowMesh && !leftOut().shadows) addShadow(*renderer, *stage.lightingByLayer[layer]);
    }
    for (const TrailRenderer* trail : stage.trails) {
        const int layer = trail->object().layer;
        if (camera.sees(layer) && trail->material && !isLeftOut(*trail))
            addTrail(*trail, *stage.lightingByLayer[layer]);
    }
    for (const MeshSubmission& submission : submittedMeshes()) {
        if (submission.camera.get() != &camera || !camera.sees(submission.layer)) continue;
        if (submission.mesh && submission.material) addSubmission(submission, *stage.lightingByLayer[submission.layer]);
    }
    std::ranges::stable_sort(items_, {}, drawingOrder);
}

void DrawList::addMesh(const MeshRenderer& renderer, const Lighting& lighting) {
    DrawItem item = itemOf(renderer.mesh, *renderer.material, lighting);
    place(item, renderer);
    if (!item.isBlended()) item.figure = figureOf(renderer);
    // Overrides the material's queue to keep a figure's parts together. CameraPass lays the
    // smoothed figures into the scene when it meets the first item that has a figure.
    if (item.figure) item.queue = kFigureQueue;
    add(std::move(item));
}

void DrawList::addShadow(const MeshRenderer& renderer, const Lighting& lighting) {
    if (lighting.sunDirection.y <= 0) return;
    DrawItem item{.mesh = renderer.shadowMesh,
                  .color = lighting.shadowColor,
                  .lighting = &lighting,
                  .figure = figureOf(renderer),
                  .queue = kFigureQueue};
    place(item, renderer);
    const Mat4 flatten = flattenAlong(lighting.sunDirection);
    // Flattening applies last, in world space. For a skinned mesh the model is still the identity
    // here, since the bones do the placing.
    item.model = flatten * item.model;
    item.bounds = transformBounds(flatten, item.bounds);
    add(std::move(item));
}

// The ribbon depends on the eye, so it is built anew for each list, and the item's pointer keeps
// it alive.
void DrawList::addTrail(const TrailRenderer& trail, const Lighting& lighting) {
    DrawItem item = itemOf(std::make_shared<Mesh>("Trail", trail.ribbon(eye)), *trail.material, lighting);
    item.bounds = item.mesh->bounds();
    add(std::move(item));
}

void DrawList::addSubmission(const MeshSubmission& submission, const Lighting& lighting) {
    DrawItem item = itemOf(submission.mesh, *submission.material, lighting);
    if (submission.texture) item.texture = submission.texture;
    item.color = submission.color;
    item.model = submission.transform;
    item.bounds = transformBounds(item.model, item.mesh->bounds());
    add(std::move(item));
}

void DrawList::place(DrawItem& item, const MeshRenderer& renderer) {
    if (const Skeleton* skeleton = renderer.skeleton.get(); skeleton && item.mesh->boneCount() > 0) {
        // Parts of one skeleton share a pose, computed once per list. A std::map does not move its
        // values when it grows, so the pointers kept in items stay valid.
        const auto [pose, isNew] = poses_.try_emplace(skeleton);
        if (isNew) pose->second = skeleton->skinMatrices();
        // A skeleton with fewer matrices than the mesh has bones cannot pose it; the mesh is then
        // placed rigidly by its object's matrix.
        if (pose->second.size() >= item.mesh->boneCount()) {
            item.bones = &pose->second;
            item.bounds = item.mesh->skinnedBounds(pose->second);
            return;
        }
    }
    item.model = renderer.object().worldMatrix();
    item.bounds = transformBounds(item.model, item.mesh->bounds());
}

void DrawList::add(DrawItem item) {
    item.distance = glm::distance(eye, item.bounds.center());
    // A distance that is not a number would break the ordering that the sort relies on.
    if (item.mesh->isEmpty() || !std::isfinite(item.distance)) return;
    if (!isOutOfView(item.bounds, viewProjection)) items_.push_back(std::move(item));
}

}  // namespace tennis::rendering
