#include "content/figures/bystander.h"

#include "content/figures/wardrobe.h"

namespace tennis {
namespace {

using Palette = std::array<Color, 3>;  // by Garment

Vertex posedVertex(const Vertex& rest, const SkinWeights& skin, const Rig& rig, const SolvedPose& pose) {
    Vertex vertex{.normal = Vec3(0), .color = rest.color};
    for (int influence = 0; influence < 4; ++influence) {
        const auto bone = static_cast<Bone>(skin.bones[influence]);
        vertex.position += pose.carry(rig, bone, rest.position) * skin.weights[influence];
        vertex.normal += pose.rotations[bone] * rest.normal * skin.weights[influence];
    }
    vertex.normal = glm::normalize(vertex.normal);
    return vertex;
}

MeshData posedCut(std::string_view cut, const Palette& palette, const Rig& rig, const SolvedPose& pose) {
    const MeshPtr source = loadMesh(wardrobe::meshPath(rig.sex, Detail::Distant, cut));
    if (!source) return {};
    const MeshData& rest = source->data();
    MeshData mesh{.indices = rest.indices};
    for (std::size_t index = 0; index < rest.vertices.size(); ++index) {
        Vertex vertex = posedVertex(rest.vertices[index], rest.skin[index], rig, pose);
        vertex.color *= palette[static_cast<std::size_t>(std::lround(rest.vertices[index].uv.z))];
        mesh.vertices.push_back(vertex);
    }
    return mesh;
}

}  // namespace

MeshData bystanderMesh(const BystanderDefinition& definition) {
    const Rig& rig = rigOf(definition.sex);
    const SolvedPose pose = solvePose(rig, definition.pose);
    const bool male = definition.sex == Sex::Male;
    const Top top = male ? Top::Polo : Top::Tee;
    const HairFit fit = definition.cap ? HairFit::UnderCap : HairFit::Free;

    MeshData mesh = posedCut(wardrobe::clothesCut(top), {definition.shirt, definition.shorts, kWhite}, rig, pose);
    const auto add = [&](std::string_view cut, Color color) { mesh.append(posedCut(cut, {color}, rig, pose)); };
    add(wardrobe::skinCut(top), definition.skin);
    add(wardrobe::faceCut(0), definition.skin);
    add(wardrobe::hairCut(male ? Hairstyle::Crop : Hairstyle::Ponytail, fit), definition.hair);
    if (definition.cap) add("Cap", *definition.cap);
    return mesh;
}

}  // namespace tennis
