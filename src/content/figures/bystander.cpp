/*
 * Bakes a posed figure into one mesh with its colours in the vertices, so that drawing it takes no
 * skeleton or textures. The pose is solved once, and its matrices skin each Distant cut before
 * that is appended to the rest.
 */
#include "content/figures/bystander.h"

#include "content/figures/wardrobe.h"
#include "engine/render/skinning.h"

namespace tennis {
namespace {

using Palette = std::array<Color, 3>;  // by Garment

PerBone<Mat4> skinMatrices(const Rig& rig, const SolvedPose& pose) {
    PerBone<Mat4> matrices;
    for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
        // The translation is where the bone carries the rig's origin, so the matrix takes a vertex
        // straight from the rest pose to its posed place.
        matrices[bone] =
            composeMatrix(pose.carry(rig, static_cast<Bone>(bone), Vec3(0)), pose.rotations[bone], Vec3(1));
    }
    return matrices;
}

MeshData posedCut(Sex sex, std::string_view cut, const Palette& palette, std::span<const Mat4> bones) {
    const MeshPtr rest = loadMesh(wardrobe::meshPath(sex, Detail::Distant, cut));
    if (!rest) return {};
    MeshData mesh{.indices = rest->data().indices};
    skinVertices(rest->data(), bones, mesh.vertices);
    for (Vertex& vertex : mesh.vertices) {
        // uv.z holds the garment's number, 0 to 2, as a float, and must be read before uv is
        // cleared. A cut added with a single colour fills only entry 0 of the palette.
        vertex.color *= palette[static_cast<std::size_t>(std::lround(vertex.uv.z))];
        vertex.uv = Vec4(0);
    }
    return mesh;
}

}  // namespace

MeshData bystanderMesh(const BystanderDefinition& definition) {
    const Rig& rig = rigOf(definition.sex);
    const PerBone<Mat4> bones = skinMatrices(rig, solvePose(rig, definition.pose));
    const bool male = definition.sex == Sex::Male;
    const Top top = male ? Top::Polo : Top::Tee;
    const HairFit fit = definition.cap ? HairFit::UnderCap : HairFit::Free;

    MeshData mesh = posedCut(rig.sex, wardrobe::clothesCut(top), {definition.shirt, definition.shorts, kWhite}, bones);
    const auto add = [&](std::string_view cut, Color color) { mesh.append(posedCut(rig.sex, cut, {color}, bones)); };
    add(wardrobe::skinCut(top), definition.skin);
    add(wardrobe::faceCut(0), definition.skin);
    add(wardrobe::hairCut(male ? Hairstyle::Crop : Hairstyle::Ponytail, fit), definition.hair);
    if (definition.cap) add("Cap", *definition.cap);
    return mesh;
}

}  // namespace tennis
