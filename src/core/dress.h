#pragma once

#include <array>

#include "core/global_define.h"

namespace tennis {

// A dress holds one index into a table of Store for each part of the body, or GlobalDefine::NOT to hide the part.
using BoyDress = std::array<int, GlobalDefine::MAN_LIMB>;
using GirlDress = std::array<int, GlobalDefine::GIRL_LIMB>;

namespace boy_slot {
enum : int { kSkin, kClothes, kSleeve, kCollar, kFace, kCap, kScarf, kHair1, kHair2, kHair3, kRacket };
}

namespace girl_slot {
enum : int { kSkin, kClothes, kBraid, kCap, kScarf, kFace, kRacket };
}

enum class Sex { Male, Female };

// What the store sells.
enum class ItemKind { Clothes, Racket, Cap, Scarf };
inline constexpr std::array kItemKinds{ItemKind::Clothes, ItemKind::Racket, ItemKind::Cap, ItemKind::Scarf};

// The stored state of a store item.
namespace item_state {
enum : int { kNotOwned = -1, kWornUnbought = 0, kBought = 1, kBoughtAndWorn = 2 };
}

constexpr bool isBought(int state) {
    return state == item_state::kBought || state == item_state::kBoughtAndWorn;
}

constexpr int dressSlot(Sex sex, ItemKind kind) {
    constexpr std::array<int, 4> kBoySlots{boy_slot::kClothes, boy_slot::kRacket, boy_slot::kCap, boy_slot::kScarf};
    constexpr std::array<int, 4> kGirlSlots{girl_slot::kClothes, girl_slot::kRacket, girl_slot::kCap,
                                            girl_slot::kScarf};
    return (sex == Sex::Male ? kBoySlots : kGirlSlots)[static_cast<int>(kind)];
}

}  // namespace tennis
