/*
 * Assembles an athlete and gives each piece its material. buildAthlete sets the skeleton before it
 * adds the parts, because they take a handle to it, and dresses the figure last, because wear()
 * walks the slots and its refit also reaches the strings and the neckband or short hair. The
 * meshes of the dress come from that refit, not from here.
 */
#include "content/figures/athlete.h"
#include "content/figures/athlete_materials.h"
#include "core/store.h"

namespace tennis {
namespace {

using enum Finish;

// In the order of the sex's part names, which is also that of the dress slots.
constexpr std::array<Finish, Store::BoyBody_Count> kManFinishes{Skin,  Cloth, Cloth, Cloth, Skin, Cloth,
                                                                Cloth, Hair,  Hair,  Hair,  Gloss};
constexpr std::array<Finish, Store::GirlBody_Count> kGirlFinishes{Skin, Cloth, Hair, Cloth, Cloth, Skin, Gloss};

constexpr int kUndyedGirlHair = 1;

MeshRenderer& addPiece(Object& parent, std::string name, Handle<Skeleton> skeleton, Finish finish) {
    auto& piece = parent.addChild(std::move(name)).add<MeshRenderer>();
    piece.skeleton = skeleton;
    piece.material = makeAthleteMaterial(piece.object().name, finish);
    return piece;
}

}  // namespace

void Athlete::addParts() {
    const std::string& prefix = definition_.partPrefix;
    for (const std::string_view name : wardrobe::partNames(definition_.sex)) {
        // The count of slots so far is the index of the one being added.
        const Finish finish = isMale() ? kManFinishes[slots_.size()] : kGirlFinishes[slots_.size()];
        slots_.emplace_back(addPiece(object(), prefix + std::string(name), skeleton, finish));
    }
    strings_ = addPiece(slot(boy_slot::kRacket, girl_slot::kRacket).object(), "Strings", skeleton, Strings);
    if (isMale()) {
        plainNeck_ = addPiece(object(), prefix + std::string(kPlainNeckName), skeleton, Cloth);
    } else {
        shortHair_ = addPiece(slots_[girl_slot::kFace]->object(), "ShortHair", skeleton, Hair);
        shortHair_->material->mainTexture = loadTexture(Store::girl_hair[kUndyedGirlHair]);
    }
    if (definition_.castsShadow) {
        // The skin alone is given a shadow mesh, and no refit replaces it, whatever the figure
        // wears.
        slot(boy_slot::kSkin, girl_slot::kSkin).shadowMesh =
            loadMesh(wardrobe::meshPath(definition_.sex, Detail::Distant, "Silhouette"));
    }
}

void Athlete::addHandBall() {
    const Rig& rig = rigOf(definition_.sex);
    hand = boneObject(*skeleton, Bone::LeftHand);
    // Takes no skeleton: the ball is rigid and moves as a child of the hand's bone.
    MeshRenderer& ball = addPiece(*hand, "Tennis", nullptr, Cloth);
    ball.mesh = loadMesh(wardrobe::kBallMesh);
    ball.material->mainTexture = loadTexture(wardrobe::kBallTexture);
    handBall = ball.object();
    // Both points are in the rig's space, so their difference places the ball relative to the
    // hand's joint.
    handBall->localPosition = rig.heldBall - rig.joints[Bone::LeftHand];
}

Athlete& buildAthlete(Object& root, const AthleteDefinition& definition) {
    Skeleton& skeleton = addSkeleton(root, definition.sex);
    auto& athlete = root.add<Athlete>(definition);
    athlete.skeleton = skeleton;
    athlete.addParts();
    athlete.addHandBall();
    athlete.wear(wardrobe::outfitOf(definition.sex, 0));
    return athlete;
}

}  // namespace tennis
