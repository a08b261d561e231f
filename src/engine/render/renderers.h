#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;

// Something that cameras draw while it is enabled and its object is active.
class Renderer : public Component {
public:
    MaterialPtr material;
};

// Marks the meshes below its object as one small, detailed thing, whose edges are smoothed even without a GPU.
class Figure : public Component {};

// The bones of one figure, shared by all of its skinned parts.
class Skeleton : public Figure {
public:
    std::vector<Handle<Object>> bones;
    std::vector<Mat4> inverseBindPose;  // from the mesh's space into each bone's

    std::vector<Mat4> skinMatrices() const;  // from the mesh's space into the world, one per bone
};

class MeshRenderer : public Renderer {
public:
    MeshPtr mesh;
    Handle<Skeleton> skeleton;  // set for a skinned mesh
    MeshPtr shadowMesh;         // when set, flattened along the sunlight onto the plane y = 0

    Bounds worldBounds() const;
};

// A ribbon along the path that its object took during the last `time` seconds of game time.
class TrailRenderer : public Renderer {
public:
    float time = 0.3f;
    float startWidth = 0.1f;  // metres, at the object
    float endWidth = 0;

    void clear() { points_.clear(); }
    // Faces the eye. Its u runs from 0 at the object to 1 at the tail, and its v across.
    MeshData ribbon(Vec3 eye) const;

    void onLateUpdate() override;
    void onDisable() override { clear(); }

private:
    struct Point {
        Vec3 position;
        double gameTime;
    };

    std::deque<Point> points_;  // newest first
};

// Has one camera draw a mesh in the frames that follow this tick. The texture and colour replace the material's.
struct MeshSubmission {
    MeshPtr mesh;
    Mat4 transform{1};
    MaterialPtr material;
    TexturePtr texture;
    Color color{1};
    int layer = 0;
    Handle<Camera> camera;
};
void submitMesh(MeshSubmission submission);
std::vector<MeshSubmission>& submittedMeshes();  // for the renderer

}  // namespace tennis
