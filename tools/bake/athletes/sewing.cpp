/*
 * Finishes pieces of cloth: closes their open edges with hems, gives sheets an inside, and lays
 * them out on the kit's texture. A hem grows from the cloth's own edges, as a small cross-section
 * at each edge vertex joined to its neighbours, so it fits the very level of detail it was made
 * from. The ways of printing differ only in how they compute coordinates; marking the garment and
 * walking over the levels are shared.
 */
#include "bake/athletes/sewing.h"

#include <map>

#include "bake/athletes/kit_atlas.h"
#include "bake/common/mesh_tools.h"

namespace tennis::bake {
namespace {

using Index = std::uint32_t;

// The hem's cross-section at one vertex of the edge, from where it leaves the cloth to where it meets the skin.
std::vector<Vertex> hemSection(const Vertex& edge, Vec3 inwards, const Field& surface, const Hem& hem, Detail detail) {
    const Vec3 out = edge.normal;
    // Put back on the surface, since a straight step of hem.width would leave a curved one.
    const Vec3 seam = nearestOnSurface(surface, edge.position + inwards * hem.width);
    const Color shaded(1, 1, 1, 0.45f);
    std::vector<Vertex> section{
        {seam + out * hem.thickness, out, {}, edge.color},
        {edge.position + out * hem.thickness, glm::normalize(out - inwards * 0.5f), {}, edge.color},
        {edge.position - out * hem.turnedIn, glm::normalize(-inwards - out * 0.2f), {}, edge.color * shaded}};
    // The extra row tucks the hem's upper border into the cloth. All sections of one mesh must
    // have the same length, three or four, because hemMesh derives its rows from it.
    if (detail > Detail::Match) {
        section.insert(
            section.begin(),
            {seam + inwards * 0.002f - out * 0.002f, glm::normalize(out + inwards), {}, edge.color * shaded});
    }
    return section;
}

MeshData hemMesh(const MeshData& cloth, const Field& surface, const Hem& hem, Detail detail) {
    auto edges = openEdges(cloth);
    if (hem.where) {
        std::erase_if(edges, [&](const auto& edge) { return hem.where(cloth.vertices[edge.first].position) <= 0; });
    }
    std::map<Index, Vec3> inwards;
    for (const auto& [from, to] : edges) {
        const Vec3 along = glm::normalize(cloth.vertices[to].position - cloth.vertices[from].position + 1e-9f);
        // Points from the edge into the cloth when triangles run counterclockwise: normal z and
        // edge x give y. A vertex between two edges adds up both, so the hem turns a corner along
        // their middle.
        inwards[from] += glm::cross(cloth.vertices[from].normal, along);
        inwards[to] += glm::cross(cloth.vertices[to].normal, along);
    }

    MeshData mesh;
    std::map<Index, Index> firstOfSection;
    for (const auto& [vertex, way] : inwards) {
        firstOfSection[vertex] = static_cast<Index>(mesh.vertices.size());
        // The tiny offset keeps a sum of exactly zero from turning into NaN.
        const auto section = hemSection(cloth.vertices[vertex], glm::normalize(way + 1e-9f), surface, hem, detail);
        mesh.vertices.insert(mesh.vertices.end(), section.begin(), section.end());
    }
    for (const auto& [from, to] : edges) {
        // Ten edge vertices with sections of three make 30 / 10 = 3 rows, so two quads for each
        // edge. Without edges the outer loop never starts, and the division by zero isn't reached.
        for (Index row = 1; row < mesh.vertices.size() / inwards.size(); ++row) {
            const Index a = firstOfSection[from] + row;
            const Index b = firstOfSection[to] + row;
            mesh.indices.insert(mesh.indices.end(), {a, b, b - 1, a, b - 1, a - 1});
        }
    }
    return mesh;
}

Levels printed(const Levels& cloth, Garment garment, const std::function<Vec2(const Vertex&, Vec3)>& coordinates) {
    return cloth.map([&](MeshData mesh) {
        for (Vertex& vertex : mesh.vertices) {
            vertex.uv.z = static_cast<float>(garment);
        }
        return unwrapped(mesh, coordinates);
    });
}

}  // namespace

Levels hemOf(const Levels& cloth, const Field& surface, const Hem& hem) {
    return Levels([&](Detail detail) {
        return detail == Detail::Distant ? MeshData() : hemMesh(cloth[detail], surface, hem, detail);
    });
}

MeshData liningOf(const MeshData& sheet) {
    MeshData lining = insideOut(sheet);
    for (Vertex& vertex : lining.vertices) {
        // Two millimetres along the lining's normals keep it from coinciding with the sheet.
        vertex.position += vertex.normal * 0.002f;
        vertex.color = {0.8f, 0.8f, 0.84f, 0.35f};
    }
    return lining;
}

Levels printedFlat(const Levels& cloth, Garment garment) {
    using namespace kit_atlas;
    return printed(cloth, garment, [garment](const Vertex& vertex, Vec3 triangleCentre) {
        // The triangle's centre decides, so its three corners land in the same view even where it
        // straddles the side.
        const Vec2 middle(triangleCentre.z > -0.02f ? kFrontMiddle : kBackMiddle,
                          garment == Garment::Bottoms ? kBottomsShift : 0);
        // Centimetres from the middle line and down from a height of 1.8 m: a vertex at x = 0.1, y
        // = 1.3 adds (-10, 50).
        return coordinates(middle + Vec2(-vertex.position.x, 1.8f - vertex.position.y) * 100.f);
    });
}

Levels printedFrom(const Levels& sheet, const Rect& patch, Garment garment) {
    return printed(sheet, garment,
                   [&](const Vertex& vertex, Vec3) { return kit_atlas::coordinates(patch, Vec2(vertex.uv)); });
}

Levels dyedFrom(const Levels& cloth, const Rect& patch, Garment garment) {
    // Ignores the vertex, so the whole piece takes one spot of the patch.
    return printed(cloth, garment, [&](const Vertex&, Vec3) { return kit_atlas::coordinates(patch); });
}

}  // namespace tennis::bake
