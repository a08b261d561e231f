#pragma once

#include <array>

#include "content/scenery/venue.h"
#include "engine/render/mesh.h"

namespace tennis::bake {

inline constexpr Vec3 kUp{0, 1, 0};

Color dimmed(Color color, float brightness);

// Corners as seen from the front: bottom left, bottom right, top right, top left.
using Corners = std::array<Vec3, 4>;
MeshData quad(const Corners& corners, Color color, const Rect& uv = {0, 0, 1, 1});
MeshData gradientQuad(const Corners& corners, Color bottom, Color top, const Rect& uv = {0, 0, 1, 1});

struct BandDefinition {
    Vec3 from;
    Vec3 to;
    Vec3 across;  // a unit vector
    float halfWidth;
    float margin;  // beyond the paint on either side; it must span a pixel from wherever the band is seen
    Color color;
};
// A stripe for the band shader.
MeshData band(const BandDefinition& definition);

MeshData roundedBox(Vec3 centre, Vec3 halfSize, float radius, Color color);
MeshData rod(Vec3 from, Vec3 to, float radius, Color color, int sides = 6);
MeshData ellipsoid(Vec3 centre, Vec3 radii, Color color, int sides = 8);

MeshData placed(MeshData mesh, Vec3 position, float heading = 0, float scale = 1);
// Works the light into the vertex colours, reading their alpha as occlusion.
MeshData lit(MeshData mesh, const VenueLight& light);

}  // namespace tennis::bake
