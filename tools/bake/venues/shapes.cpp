/*
 * Makes the simple meshes that the venue's pieces are put together from, and works light into
 * their colours. Boxes, rods and ellipsoids are all one tube whose callback places each vertex,
 * while flat faces all come from gradientQuad. Shapes leave here unlit; lit multiplies the light
 * in afterwards.
 */
#include "bake/venues/shapes.h"

#include <functional>

namespace tennis::bake {
namespace {

// Wraps round in its columns, which run anticlockwise seen from above; its rows run upwards.
MeshData tube(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt) {
    // The first row only adds vertices; each later one is joined to the row below. With 8 columns,
    // column 7 of row 1 links vertices 7 and 15 to 0 and 8, which closes the ring. The ends stay
    // open unless a row shrinks to a point.
    MeshData mesh;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            mesh.vertices.push_back(vertexAt(column, row));
            if (row == 0) continue;
            const auto above = static_cast<std::uint32_t>(row * columns + column);
            const auto aboveNext = static_cast<std::uint32_t>(row * columns + (column + 1) % columns);
            const std::uint32_t below = above - columns;
            mesh.indices.insert(mesh.indices.end(), {below, above, aboveNext, below, aboveNext, aboveNext - columns});
        }
    }
    return mesh;
}

Vec3 around(int column, int columns) {
    const float angle = 2 * kPi * static_cast<float>(column) / static_cast<float>(columns);
    return {std::cos(angle), 0, std::sin(angle)};
}

}  // namespace

// A brightness above 1 lightens. Alpha is kept, since lit reads it as occlusion.
Color dimmed(Color color, float brightness) {
    return {Vec3(color) * brightness, color.a};
}

MeshData quad(const Corners& corners, Color color, const Rect& uv) {
    return gradientQuad(corners, color, color, uv);
}

MeshData gradientQuad(const Corners& corners, Color bottom, Color top, const Rect& uv) {
    // Needs the left and bottom edges to have some length, or the normal is not a number. The top
    // edge may shrink to a point.
    const Vec3 normal = glm::normalize(glm::cross(corners[3] - corners[0], corners[1] - corners[0]));
    return {.vertices = {{corners[0], normal, {uv.min(), 0, 0}, bottom},
                         {corners[1], normal, {uv.max().x, uv.y, 0, 0}, bottom},
                         {corners[2], normal, {uv.max(), 0, 0}, top},
                         {corners[3], normal, {uv.x, uv.max().y, 0, 0}, top}},
            .indices = {0, 2, 1, 0, 3, 2}};
}

MeshData band(const BandDefinition& definition) {
    const auto& [from, to, across, halfWidth, margin, color] = definition;
    const float reach = halfWidth + margin;
    const Vec3 side = across * reach;
    // u runs across the stripe in real lengths and v holds the half width throughout: 0.05 with a
    // margin of 0.08 gives u from -0.13 to 0.13 and v 0.05, so paint is where |u| is below v.
    return quad({from - side, from + side, to + side, to - side}, color, {-reach, halfWidth, 2 * reach, 0});
}

// Every edge is one bevel whose normals are those of its two faces, which shades as if it were round.
MeshData roundedBox(Vec3 centre, Vec3 halfSize, float radius, Color color) {
    constexpr std::array<Vec2, 4> kCornerSigns{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    // The radius is added back along the normals, so the box keeps its half size. An axis thinner
    // than the radius grows to the radius.
    const Vec3 inner = glm::max(halfSize - radius, 0.0f);
    return tube(8, 6, [&](int column, int row) {
        // Two columns share each upright edge, one for either face: columns 0 and 1 stand at
        // corner (1, 1) with normals +x and +z. Rows 0 and 5 shrink to a point to close the bottom
        // and the top.
        const Vec2 signs = kCornerSigns[column / 2];
        const float level = row < 3 ? -1 : 1;
        const bool onSide = row == 2 || row == 3;
        const bool atPole = row == 0 || row == 5;
        const Vec3 normal = onSide ? around((column + 1) / 2, 4) : kUp * level;
        const Vec3 corner = atPole ? Vec3(0, level, 0) : Vec3(signs.x, level, signs.y);
        return Vertex{.position = centre + corner * inner + normal * radius, .normal = normal, .color = color};
    });
}

MeshData rod(Vec3 from, Vec3 to, float radius, Color color, int sides) {
    const Vec3 along = glm::normalize(to - from);
    // A cross product with a parallel vector vanishes, so a rod that runs close to z is measured
    // against x instead.
    const Vec3 x = glm::normalize(glm::cross(along, std::abs(along.z) < 0.9f ? Vec3(0, 0, 1) : Vec3(1, 0, 0)));
    const Vec3 z = glm::cross(x, along);
    return tube(sides, 2, [&](int column, int row) {
        const Vec3 normal = x * around(column, sides).x + z * around(column, sides).z;
        return Vertex{.position = (row == 0 ? from : to) + normal * radius, .normal = normal, .color = color};
    });
}

MeshData ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides) {
    return tube(sides, sides / 2 + 1, [&](int column, int row) {
        // Rows cover half a circle from the bottom pole to the top one. `sides` must be even to
        // reach the top: 4 gives rows at 0, 90 and 180 degrees.
        const Vec3 latitude = around(row, sides);
        const Vec3 direction = around(column, sides) * latitude.z - kUp * latitude.x;
        return Vertex{
            .position = centre + direction * radii, .normal = glm::normalize(direction / radii), .color = color};
    });
}

MeshData placed(MeshData mesh, Vec3 position, float heading, float scale) {
    mesh.transform(composeMatrix(position, fromEuler({0, heading, 0}), Vec3(scale)));
    return mesh;
}

MeshData lit(MeshData mesh, const VenueLight& light) {
    for (Vertex& vertex : mesh.vertices) {
        const float occlusion = vertex.color.a;
        const float sunlight = glm::smoothstep(-0.15f, 0.9f, glm::dot(vertex.normal, glm::normalize(light.towardsSun)));
        const Vec3 ambient = glm::mix(light.ground, light.sky, vertex.normal.y / 2 + 0.5f);
        // Occlusion takes away all of the ambient light but only part of the sun's, whose share
        // goes from 0.7 in the open down to 0.3.
        const Vec3 received = ambient * occlusion + light.sun * sunlight * (0.3f + 0.4f * occlusion);
        // Alpha becomes 1 and the occlusion is gone, so a mesh should be lit only once.
        vertex.color = {Vec3(vertex.color) * glm::sqrt(received), 1};
    }
    return mesh;
}

}  // namespace tennis::bake
