/*
 * Generates, cuts, cleans and shades triangle meshes. `meshSheet` and `meshTube` build them from
 * functions, and the other tools take a mesh and mostly return a new one, so they can be chained.
 * Indices come in threes, and the order of a triangle's corners decides which way it faces, so
 * whatever flips a mesh must change winding and normals together. Vertices count as shared only
 * when they have the same index, which is why cutting reuses its new vertices and welding exists.
 */
#include "bake/common/mesh_tools.h"

#include <cstring>
#include <map>
#include <tuple>

namespace tennis::bake {
namespace {

using Index = std::uint32_t;

Vertex between(const Vertex& a, const Vertex& b, float fraction) {
    return {glm::mix(a.position, b.position, fraction), glm::normalize(glm::mix(a.normal, b.normal, fraction)),
            glm::mix(a.uv, b.uv, fraction), glm::mix(a.color, b.color, fraction)};
}

void reverseWinding(MeshData& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        std::swap(mesh.indices[first], mesh.indices[first + 1]);
    }
}

// Stays within the triangle: corner 4 leads to 5, and 5 back to 3.
std::size_t nextCorner(std::size_t corner) {
    return corner % 3 == 2 ? corner - 2 : corner + 1;
}

// The share of a cone of directions that stays clear of the solid.
float clearance(const Field& solid, const Vertex& vertex, Vec3 direction, float reach, float atSurface) {
    // Over an open plane the distance grows by the cosine of the angle to the normal. The factor
    // 0.8 forgives slight hollows: 15 mm out along the normal, 12 mm of room already counts as
    // clear. The direction must lean to the normal's side, or the divisor would not be positive.
    const float unhindered = glm::dot(direction, vertex.normal) * 0.8f;
    float sum = 0;
    for (const float share : {0.25f, 0.55f, 1.f}) {
        const float distance = reach * share;
        sum +=
            std::clamp((solid(vertex.position + direction * distance) - atSurface) / (distance * unhindered), 0.f, 1.f);
    }
    return sum / 3;
}

}  // namespace

MeshData meshSheet(int columns, int rows, const Sheet& sheet) {
    constexpr float kStep = 0.004f;
    MeshData mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / columns;
            const float v = static_cast<float>(row) / rows;
            // A sheet may close to a point at either end, where it has no normal of its own.
            const float inner = std::clamp(v, 0.01f, 0.99f);
            // The front of the sheet is the side that u cross v points to. The samples reach 0.004
            // past both ends in u, so a sheet has to accept values slightly outside 0 to 1 there,
            // while in v they stay between 0.006 and 0.994.
            const Vec3 normal = glm::cross(sheet(u + kStep, inner) - sheet(u - kStep, inner),
                                           sheet(u, inner + kStep) - sheet(u, inner - kStep));
            mesh.vertices.push_back({sheet(u, v), glm::normalize(normal + 1e-14f), {u, v, 0, 0}});
            // The last row and column only close the quads before them. With 2 columns, the quad
            // at index 3 has the corners 3, 4, 7 and 6.
            if (row == rows || column == columns) continue;
            const Index here = row * (columns + 1) + column;
            const Index above = here + columns + 1;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    return mesh;
}

MeshData meshTube(int sides, int segments, const Tube& tube) {
    return meshSheet(sides, segments, [&](float u, float v) {
        const Vec3 centre = tube.path(v);
        const Vec3 along = glm::normalize(tube.path(v + 0.003f) - tube.path(v - 0.003f));
        // `up` must not run along the path, or this product has no direction.
        const Vec3 across = glm::normalize(glm::cross(along, tube.up(centre)));
        // An arc of 1 closes the tube, and 0.5 leaves the half that is centred on the side of
        // `up`. The first and last column of a closed tube coincide but stay separate vertices.
        const float angle = (u - 0.5f) * 2 * kPi * tube.arc;
        const Vec2 radii = tube.radii(v);
        return centre + across * radii.x * std::sin(angle) + glm::cross(across, along) * radii.y * std::cos(angle);
    });
}

MeshData trimmed(const MeshData& mesh, const Field& keep) {
    // All old vertices are kept for now, so that the old indices remain valid while cut vertices
    // are added behind them.
    MeshData result{.vertices = mesh.vertices};
    std::vector<float> margins;
    for (const Vertex& vertex : mesh.vertices) {
        margins.push_back(keep(vertex.position));
    }
    std::map<std::pair<Index, Index>, Index> cuts;
    const auto cutBetween = [&](Index a, Index b) {
        // The key ignores the direction of the edge, so the two triangles on either side get the
        // same cut vertex and no crack opens between them.
        const auto [cut, isNew] = cuts.try_emplace(std::minmax(a, b), result.vertices.size());
        // Margins of 3 and -1 put the cut at 3 / 4 of the way. One margin is above zero and the
        // other is not, so the divisor cannot be zero.
        const float fraction = margins[a] / (margins[a] - margins[b]);
        if (isNew) result.vertices.push_back(between(mesh.vertices[a], mesh.vertices[b], fraction));
        return cut->second;
    };

    std::vector<Index> outline;
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const Index from = mesh.indices[corner];
        const Index to = mesh.indices[nextCorner(corner)];
        // Walks around the triangle and gathers what is left of it. One kept corner gives three
        // points, two give four, and a triangle wholly outside gives none. A margin of exactly 0
        // counts as outside.
        if (margins[from] > 0) outline.push_back(from);
        if ((margins[from] > 0) != (margins[to] > 0)) outline.push_back(cutBetween(from, to));
        if (corner % 3 != 2) continue;
        // The outline is convex, so a fan from its first point fills it.
        for (std::size_t last = 2; last < outline.size(); ++last) {
            result.indices.insert(result.indices.end(), {outline[0], outline[last - 1], outline[last]});
        }
        outline.clear();
    }
    return compacted(result);
}

MeshData compacted(const MeshData& mesh) {
    constexpr Index kUnused = ~0u;
    MeshData result;
    std::vector<Index> renumbered(mesh.vertices.size(), kUnused);
    // Vertices are numbered in the order of their first use, and those that no triangle uses are
    // dropped.
    for (const Index index : mesh.indices) {
        if (renumbered[index] == kUnused) {
            renumbered[index] = static_cast<Index>(result.vertices.size());
            result.vertices.push_back(mesh.vertices[index]);
        }
        result.indices.push_back(renumbered[index]);
    }
    return result;
}

// Merges vertices only when every value agrees exactly, normals and texture coordinates included,
// so hard edges and texture seams survive.
MeshData welded(const MeshData& mesh) {
    using Key = std::array<float, sizeof(Vertex) / sizeof(float)>;
    // The key must cover the whole vertex, or the copy below would write past it or leave part of
    // it unset.
    static_assert(sizeof(Key) == sizeof(Vertex));
    std::map<Key, Index> found;
    MeshData result;
    std::vector<Index> renumbered;
    renumbered.reserve(mesh.vertices.size());
    for (const Vertex& vertex : mesh.vertices) {
        Key key;
        std::memcpy(key.data(), &vertex, sizeof(Vertex));
        const auto [place, added] = found.try_emplace(key, static_cast<Index>(result.vertices.size()));
        if (added) result.vertices.push_back(vertex);
        renumbered.push_back(place->second);
    }
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
        const std::array corners{renumbered[mesh.indices[first]], renumbered[mesh.indices[first + 1]],
                                 renumbered[mesh.indices[first + 2]]};
        const Vec3 a = result.vertices[corners[0]].position;
        const Vec3 area =
            glm::cross(result.vertices[corners[1]].position - a, result.vertices[corners[2]].position - a);
        // Triangles whose corners have fallen together have no area and are left out. That can
        // strand vertices, hence the compacting afterwards.
        if (glm::dot(area, area) > 0) result.indices.insert(result.indices.end(), corners.begin(), corners.end());
    }
    return compacted(result);
}

MeshData mirrored(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.position.x *= -1;
        vertex.normal.x *= -1;
    }
    // A reflection turns every triangle over, so the winding has to be reversed to keep the faces
    // pointing outwards.
    reverseWinding(mesh);
    return mesh;
}

MeshData withMirrorImage(MeshData mesh) {
    // The mirror image is made from a copy. Vertices on the middle plane end up doubled, not
    // shared.
    mesh.append(mirrored(mesh));
    return mesh;
}

MeshData insideOut(MeshData mesh) {
    for (Vertex& vertex : mesh.vertices) {
        vertex.normal *= -1;
    }
    reverseWinding(mesh);
    return mesh;
}

std::vector<std::pair<Index, Index>> openEdges(const MeshData& mesh) {
    std::vector<std::pair<Index, Index>> edges;
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        edges.emplace_back(mesh.indices[corner], mesh.indices[nextCorner(corner)]);
    }
    std::ranges::sort(edges);
    std::vector<std::pair<Index, Index>> open;
    for (const auto& [from, to] : edges) {
        // Neighbours with the same winding run along their common edge in opposite directions, so
        // an edge without its reverse is a border. Triangles 0 1 2 and 0 2 3 share 0-2 and leave
        // four open edges. These come out sorted by index, not in order around the border.
        if (!std::ranges::binary_search(edges, std::pair(to, from))) open.emplace_back(from, to);
    }
    return open;
}

MeshData unwrapped(const MeshData& mesh, const std::function<Vec2(const Vertex&, Vec3)>& coordinates) {
    MeshData result;
    std::map<std::tuple<Index, float, float>, Index> copies;
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        // Rounds down to the triangle's first corner, so that corner 7 reads from 6 on.
        const auto place = [&](int offset) { return mesh.vertices[mesh.indices[corner / 3 * 3 + offset]].position; };
        Vertex vertex = mesh.vertices[mesh.indices[corner]];
        vertex.uv = Vec4(coordinates(vertex, (place(0) + place(1) + place(2)) / 3.f), vertex.uv.z, vertex.uv.w);
        const auto [copy, isNew] =
            copies.try_emplace({mesh.indices[corner], vertex.uv.x, vertex.uv.y}, result.vertices.size());
        if (isNew) result.vertices.push_back(vertex);
        result.indices.push_back(copy->second);
    }
    return result;
}

void occlude(MeshData& mesh, const Field& solid, float reach) {
    for (Vertex& vertex : mesh.vertices) {
        // A vertex that has sunk into the solid is measured from its own depth, so that it does
        // not shade itself.
        const float atSurface = std::min(solid(vertex.position), 0.f);
        // Light comes mostly from above, which is what puts a shadow under the chin and the hems.
        const Vec3 skywards = glm::normalize(vertex.normal + Vec3(0, 0.85f, 0));
        const float open = (clearance(solid, vertex, vertex.normal, reach, atSurface) +
                            clearance(solid, vertex, skywards, reach, atSurface)) /
                           2;
        // The shade multiplies the alpha already there, so a second call darkens further. A
        // quarter open gives 0.22 + 0.78 * 0.125, about 0.32.
        vertex.color.a *= glm::mix(0.22f, 1.f, open * std::sqrt(open));
    }
}

}  // namespace tennis::bake
