#pragma once

#include <utility>
#include <vector>

#include "bake/common/field.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

// A sheet over u and v from 0 to 1, which it keeps as texture coordinates. It faces along cross(du, dv).
using Sheet = std::function<Vec3(float u, float v)>;
MeshData meshSheet(int columns, int rows, const Sheet& sheet);

struct Tube {
    std::function<Vec3(float)> path;
    std::function<Vec2(float)> radii;  // across, and towards `up`
    std::function<Vec3(Vec3)> up;      // at a point of the path
    float arc = 1;                     // the share of the way round that is built, centred on `up`
};
// u runs round the tube, with 0.5 towards `up`, and v along it.
MeshData meshTube(int sides, int segments, const Tube& tube);

template <class T>
T bezier(T a, T b, T c, float t) {
    return glm::mix(glm::mix(a, b, t), glm::mix(b, c, t), t);
}

template <class T>
T bezier(T a, T b, T c, T d, float t) {
    return glm::mix(bezier(a, b, c, t), bezier(b, c, d, t), t);
}

// The part of a mesh where `keep` is positive, cut cleanly along its zero line.
MeshData trimmed(const MeshData& mesh, const Field& keep);
MeshData compacted(const MeshData& mesh);  // without unused vertices, the rest in order of first use
MeshData mirrored(MeshData mesh);          // in x
MeshData withMirrorImage(MeshData mesh);
MeshData insideOut(MeshData mesh);
// Each set of equal vertices made one, without the triangles that are left with no area.
MeshData welded(const MeshData& mesh);

// The edges that only one triangle uses, each in that triangle's direction.
std::vector<std::pair<std::uint32_t, std::uint32_t>> openEdges(const MeshData& mesh);

// Sets the texture coordinates. A vertex is split where the triangles around it ask for different ones.
MeshData unwrapped(const MeshData& mesh, const std::function<Vec2(const Vertex&, Vec3 triangleCentre)>& coordinates);

// The texture coordinates of a point of a drawing, whose y runs downwards.
inline Vec2 drawingToTexture(Vec2 point, Vec2 drawingSize) {
    return {point.x / drawingSize.x, 1 - point.y / drawingSize.y};
}

// Darkens each vertex by how much of its sky the field's solid hides within `reach` metres.
void occlude(MeshData& mesh, const Field& solid, float reach);

}  // namespace tennis::bake
