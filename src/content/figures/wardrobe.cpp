/*
 * Builds the asset paths of a figure's meshes and looks up its textures, part names and outfit in
 * the Store tables. The cut functions make the last part of a path, and meshPath puts the folders
 * for sex and detail before it. Enum values and item numbers serve directly as array indices,
 * without range checks.
 */
#include "content/figures/wardrobe.h"

#include <fmt/core.h>

#include "core/store.h"

namespace tennis::wardrobe {
namespace {

using Names = std::span<const std::string_view>;

// These names stand in the order of their enums; a value added to an enum needs its name at the
// same place here.
constexpr std::array kDetailNames{"Distant", "Far", "Match", "Close", "Studio"};
constexpr std::array kTopNames{"Vest", "Polo", "Tank", "Tee", "Halter"};
constexpr std::array kHairstyleNames{"Quiff", "Mop", "Crop", "Ponytail", "Plait", "Fringe", "Bob"};
constexpr std::array kFitNames{"", "UnderScarf", "UnderCap"};

constexpr std::array kTopOfGirlItem{Top::Tank, Top::Tee, Top::Halter, Top::Tee, Top::Tank};

// One row for each texture slot, in the order of the Store's slot numbers. Several slots may share
// a list, as the three for clothes do.
constexpr std::array<Names, Store::BoyBody_Count> kManTextures{
    Store::armsAndLegs, Store::clothes, Store::clothes, Store::clothes, Store::faces, Store::cap,
    Store::cap,         Store::hair,    Store::hair,    Store::hair,    Store::racket};
constexpr std::array<Names, Store::GirlBody_Count> kGirlTextures{
    Store::girlArmsAndLegs, Store::girlClothes, Store::girl_hair, Store::cap, Store::cap,
    Store::girlFace,        Store::racket};

template <class Enum>
const char* nameOf(std::span<const char* const> names, Enum value) {
    return names[static_cast<std::size_t>(value)];
}

}  // namespace

// A girl's "Bob" at Detail::Close gives "Mesh/Athletes/Girl/Close/Bob".
std::string meshPath(Sex sex, Detail detail, std::string_view cut) {
    return fmt::format("Mesh/Athletes/{}/{}/{}", sex == Sex::Male ? "Man" : "Girl", nameOf(kDetailNames, detail), cut);
}

std::string skinCut(Top top) {
    return fmt::format("SkinWith{}", nameOf(kTopNames, top));
}

std::string clothesCut(Top top) {
    return nameOf(kTopNames, top);
}

std::string faceCut(int face) {
    return fmt::format("Face{}", face);
}

std::string hairCut(Hairstyle style, HairFit fit) {
    return fmt::format("{}{}", nameOf(kHairstyleNames, style), nameOf(kFitNames, fit));
}

// The item leads to a picture number, and that to the top: picture 1 is a Tee. The picture must
// lie between 0 and 4.
Top girlTop(int clothes) {
    return kTopOfGirlItem[Store::AI_Girl_clothes_to_picture[clothes]];
}

Names partNames(Sex sex) {
    return sex == Sex::Male ? Names(Store::BoyBodyName) : Names(Store::GirlBodyName);
}

Names texturesOfSlot(Sex sex, int slot) {
    return sex == Sex::Male ? kManTextures[slot] : kGirlTextures[slot];
}

std::span<const int> outfitOf(Sex sex, int character) {
    if (sex == Sex::Male) return Store::AI_Body_limb[character];
    return Store::AI_girl_limb[character];
}

}  // namespace tennis::wardrobe
