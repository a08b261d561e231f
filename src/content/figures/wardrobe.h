#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/dress.h"
#include "engine/base/math.h"

// What the figures and their baker agree on: which meshes there are, and how their textures are laid out.
namespace tennis {

enum class Detail { Distant, Far, Match, Close, Studio };
inline constexpr std::array kDetails{Detail::Distant, Detail::Far, Detail::Match, Detail::Close, Detail::Studio};

// Each has a row of its own in a face's texture, in this order from the top.
enum class Expression { Focused, Blinking, Smiling };
inline constexpr int kExpressionCount = 3;

enum class Top { Vest, Polo, Tank, Tee, Halter };
enum class Hairstyle { Quiff, Mop, Crop, Ponytail, Plait, Fringe, Bob };
enum class HairFit { Free, UnderScarf, UnderCap };

// Vertices of clothes carry this in uv.z, so that a figure can be coloured without a texture.
enum class Garment { Top, Bottoms, Footwear };

namespace wardrobe {

inline constexpr std::string_view kBallMesh = "Mesh/Athletes/Ball";
inline constexpr std::string_view kBallTexture = "Texture/HeldBall";

std::string meshPath(Sex sex, Detail detail, std::string_view cut);

// The names of the cuts that come in several forms.
std::string skinCut(Top top);
std::string clothesCut(Top top);
std::string faceCut(int face);
std::string hairCut(Hairstyle style, HairFit fit);

Top girlTop(int clothes);

std::span<const std::string_view> partNames(Sex sex);
std::span<const std::string_view> texturesOfSlot(Sex sex, int slot);
std::span<const int> outfitOf(Sex sex, int character);

}  // namespace wardrobe
}  // namespace tennis
