/*
 * Builds a bystander's mesh with dark ellipsoids for eyes or sunglasses.
 */
#include "bake/venues/people.h"

#include "bake/common/mesh_tools.h"
#include "bake/common/simplify.h"
#include "bake/venues/shapes.h"

namespace tennis::bake {
namespace {

constexpr Vec3 kEyeFromHeadJoint{0.044f, 0.1f, 0.124f};

}  // namespace

MeshData person(const BystanderDefinition& definition, bool sunglasses, float triangleShare) {
    const SolvedPose pose = solvePose(rigOf(definition.sex), definition.pose);
    const Vec3 radii = sunglasses ? Vec3(0.044f, 0.028f, 0.024f) : Vec3(0.017f, 0.013f, 0.014f);
    MeshData eyes;
    for (const float side : {-1.0f, 1.0f}) {
        eyes.append(ellipsoid(kEyeFromHeadJoint * Vec3(side, 1, 1), radii, rgb(0x241c20), 4));
    }
    // The eyes are laid out around the head joint, so the solved pose has to carry them to the
    // head.
    eyes.transform(composeMatrix(pose.positions[Bone::Head], pose.rotations[Bone::Head], Vec3(1)));

    MeshData mesh = bystanderMesh(definition);
    if (triangleShare < 1) {
        // Welded first, so that neighbouring triangles share vertices when simplify thins them.
        mesh = welded(mesh);
        mesh = simplify(mesh, static_cast<int>(static_cast<float>(mesh.indices.size() / 3) * triangleShare));
    }
    // Appended after the thinning, which would otherwise spend the eyes' few triangles.
    mesh.append(eyes);
    return mesh;
}

}  // namespace tennis::bake
