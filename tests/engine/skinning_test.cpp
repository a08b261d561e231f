/*
 * Checks that skinVertices blends the turns of bones as turns: a vertex shared equally by two
 * bones 160 degrees apart must keep its full distance from the axis.
 */
#include "engine/render/skinning.h"

#include <gtest/gtest.h>

namespace tennis {
namespace {

TEST(Skinning, ALimbKeepsItsGirthHalfWayThroughATwist) {
    const MeshData limb{.vertices = {{.position = {0, 1, 1}, .normal = {0, 0, 1}}},
                        .skin = {{.bones = {0, 1}, .weights = {0.5f, 0.5f, 0, 0}}}};
    // Some of these pairs of turns come out as quaternions of opposite sign.
    for (const float middle : {90.f, 180.f, 270.f}) {
        // Plainly averaged matrices would shrink the limb to cos 80, about 0.17 of its girth.
        const std::array bones{composeMatrix({5, 0, 0}, fromEuler({0, middle - 80, 0}), Vec3(2)),
                               composeMatrix({5, 0, 0}, fromEuler({0, middle + 80, 0}), Vec3(2))};
        std::vector<Vertex> posed;
        skinVertices(limb, bones, posed);

        const Vec3 outwards = fromEuler({0, middle, 0}) * Vec3(0, 0, 1);
        // The vertex (0, 1, 1), scaled by 2, ends 2 up and 2 outwards from the bones at x 5.
        EXPECT_LT(glm::distance(posed[0].position, Vec3(5, 2, 0) + 2.f * outwards), 1e-4f) << middle;
        EXPECT_LT(glm::distance(posed[0].normal, outwards), 1e-4f) << middle;
    }
}

}  // namespace
}  // namespace tennis
