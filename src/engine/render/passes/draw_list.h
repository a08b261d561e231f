#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderers.h"

namespace tennis::rendering {

// The parts of the scene that matter to drawing, gathered once a frame.
struct Stage {
    Stage();

    std::vector<Camera*> cameras;  // in drawing order
    std::vector<const MeshRenderer*> meshes;
    std::vector<const TrailRenderer*> trails;
    std::array<const Lighting*, 32> lightingByLayer;
};

struct DrawItem {
    MeshPtr mesh;
    const Material* material = nullptr;  // null for a flattened shadow
    TexturePtr texture;
    Color color{1};
    Mat4 model{1};
    const std::vector<Mat4>* bones = nullptr;  // for a skinned mesh; they apply before `model`
    const Lighting* lighting = nullptr;
    const Figure* figure = nullptr;  // set for the opaque parts of a figure, and for its shadow
    Bounds bounds;
    int queue = kOpaqueQueue;
    float distance = 0;

    bool isBlended() const;
    bool isTwoSided() const;
};

// What one camera sees, in the order of drawing.
class DrawList {
public:
    DrawList(const Stage& stage, const Camera& camera);

    const std::vector<DrawItem>& items() const { return items_; }

    const Mat4 viewProjection;
    const Vec3 eye;

private:
    void addMesh(const MeshRenderer& renderer, const Lighting& lighting);
    void addShadow(const MeshRenderer& renderer, const Lighting& lighting);
    void addTrail(const TrailRenderer& trail, const Lighting& lighting);
    void addSubmission(const MeshSubmission& submission, const Lighting& lighting);
    void place(DrawItem& item, const MeshRenderer& renderer);
    void add(DrawItem item);

    std::vector<DrawItem> items_;
    std::map<const Skeleton*, std::vector<Mat4>> poses_;
};

}  // namespace tennis::rendering
