/*
 * Draws the textures for kits, headwear and rackets by filling the named blanks of a stencil with
 * colours and pattern names. Each function takes a store number, finds its row in a table here and
 * hands the row's values to the stencil. The rows must therefore stay in the store's order, and
 * the numbers passed in must be within range, as no index is checked.
 */
#include "bake/athletes/liveries.h"

#include <algorithm>

#include "bake/common/stencil.h"
#include "core/store.h"

namespace tennis::bake {
namespace {

using Hex = std::uint32_t;

constexpr Hex kChalk = 0xf4f5f8;
constexpr Hex kNavy = 0x1a2752;
constexpr Hex kInk = 0x24252e;
constexpr Hex kGold = 0xf2c044;
constexpr Hex kLime = 0xcdf03c;
constexpr Hex kRed = 0xe23434;

// One for each store item. Where an item has a texture for every skin tone, they differ in their accent.
struct Kit {
    // The name of a stencil in athletes/tops, which kitTexture fills with this kit's colours.
    const char* top;
    Hex main;
    Hex second;
    Hex trim;
    Hex bottom;
    // In the order of the store's list of clothes for the item. Entries left out are zero, so an
    // item with three skin tones needs all three.
    std::array<Hex, 3> accents;
};

// Indexed by the picture number that Store::AI_Man_clothes_to_Picture gives, not by the clothes
// number.
constexpr std::array<Kit, 6> kManKits{{
    {"panels", 0xffc928, kInk, kInk, 0x33353f, {0xffc928, 0xff8a24}},
    {"sash", 0x19bfb4, 0x124a66, kChalk, kChalk, {0x19bfb4, 0x2c9cf0}},
    {"club", kChalk, 0x17694a, kChalk, kChalk, {kGold}},
    {"hoops", kRed, kChalk, kChalk, kNavy, {kNavy}},
    {"shards", 0x2a2b36, 0x7446e0, kLime, kChalk, {kLime}},
    {"chevron", 0xee402a, kNavy, kChalk, kChalk, {0xf0502a}},
}};
constexpr std::array<Kit, 5> kGirlKits{{
    {"hoops", 0xffcf30, kChalk, kChalk, 0x2a3f8c, {0x2a3f8c, 0x2470c8, 0x5a3c9c}},
    {"waves", 0x3fd6c0, 0x14587c, kChalk, kChalk, {0x1c9cc0, 0x1e8ed0, 0x14a4a8}},
    {"diamonds", 0xff7a3c, 0xc81e4c, kChalk, kChalk, {0xff7a3c, 0xe84040, 0xf8a030}},
    {"shards", 0x8a54e8, 0x28204e, kChalk, 0x342a66, {kLime, 0x6cf0d8, 0xffd84a}},
    {"panels", 0xec3478, 0x25215a, kChalk, kChalk, {0xf05a9c, 0xe02a70, 0xc82c90}},
}};

struct Headwear {
    Hex main;
    Hex second;
    Hex front;
    Hex peak;
    Hex ink;
    const char* badge;
    const char* print;
};

// The store's count sets the size. If that count grows, a list left as it is still compiles, but
// its last entries have zero colours and null names, so add a row with each new item.
constexpr std::array<Headwear, Store::CAP_NUMBER> kHeadwear{{
    {kChalk, kNavy, kChalk, kChalk, kNavy, "arrow", "plain"},
    {kRed, kChalk, kRed, kRed, kChalk, "ring", "plain"},
    {0x2a86e8, kChalk, kChalk, 0x2a86e8, 0x2a86e8, "star", "plain"},
    {kLime, kInk, kLime, kInk, kInk, "bolt", "plain"},
    {0xf25c9a, kChalk, 0xf25c9a, kChalk, kChalk, "arrow", "dots"},
    {0x6a3cd0, 0x4ce0d8, 0x6a3cd0, 0x4ce0d8, kChalk, "bolt", "zigzag"},
    {kInk, kGold, kInk, kGold, kGold, "crown", "plain"},
}};

struct RacketPaint {
    // Passed to the stencil as plain text, so it must be a name that the racket's drawing knows.
    const char* livery;
    Hex main;
    Hex second;
    Hex detail;
    Hex grip;
    Hex strings;
};

constexpr std::array<RacketPaint, Store::RACKET_NUMBER> kRackets{{
    {"shoulders", 0xe8ecf2, 0x2a70e0, kNavy, kNavy, 0xeef2e4},
    {"shoulders", kRed, kChalk, kInk, kInk, 0xeef2e4},
    {"tipped", 0x1cb868, kChalk, kGold, kChalk, 0xf4ecc8},
    {"blended", 0xf03c8c, 0xffa0c8, kChalk, kChalk, 0xffffff},
    {"banded", kLime, kInk, kInk, kInk, 0xe8ff80},
    {"blended", 0x8a44f0, 0x30e0f0, kChalk, kInk, 0xc8f6ff},
    {"banded", kGold, kInk, kChalk, 0x6a3a1c, 0xfff0c0},
}};

// Finds which of the item's textures this is: clothes that stand third in the item's list get
// accent 2. They must be in that list, since a failed search gives the list's length, which is no
// valid accent.
int accentOf(Sex sex, int clothes, int item) {
    const auto toneIn = [clothes](const auto& byTone) {
        return static_cast<int>(std::ranges::find(byTone, clothes) - byTone.begin());
    };
    if (sex == Sex::Female) return toneIn(Store::AI_Girl_picture_to_clothes[item]);
    // Men's items past the end of the store's list have no skin tones to tell apart, and use their
    // first accent.
    return item < std::ssize(Store::AI_Man_Clothes) ? toneIn(Store::AI_Man_Clothes[item]) : 0;
}

}  // namespace

Image kitTexture(const Folders& folders, Sex sex, int clothes) {
    const bool male = sex == Sex::Male;
    const int item = male ? Store::AI_Man_clothes_to_Picture[clothes] : Store::AI_Girl_clothes_to_picture[clothes];
    // Both tables are indexed by item, while the accent needs the clothes number too, since
    // several clothes can share one item.
    const Kit& kit = male ? kManKits[item] : kGirlKits[item];
    Blanks blanks{{"main", svgColor(kit.main)},
                  {"second", svgColor(kit.second)},
                  {"trim", svgColor(kit.trim)},
                  {"bottom", svgColor(kit.bottom)},
                  {"accent", svgColor(kit.accents[accentOf(sex, clothes, item)])},
                  {"shorts", svgDisplay(male)},
                  {"skirt", svgDisplay(!male)}};
    // The top is a stencil inside a stencil. Its pattern is filled with the colours gathered
    // above, so they must be in place first, and the result becomes one more blank of the whole
    // kit.
    blanks.emplace("top", fillStencil(folders, std::string("athletes/tops/") + kit.top, blanks));
    return drawStencil(folders, "athletes/kit", blanks);
}

// Caps and scarves share the one layout that headwear.cpp maps its sheets to, so a change to the
// drawing's patches must be made there too.
Image headwearTexture(const Folders& folders, int cap) {
    const Headwear& look = kHeadwear[cap];
    return drawStencil(folders, "athletes/headwear",
                       {{"main", svgColor(look.main)},
                        {"second", svgColor(look.second)},
                        {"front", svgColor(look.front)},
                        {"peak", svgColor(look.peak)},
                        {"ink", svgColor(look.ink)},
                        {"badge", look.badge},
                        {"print", look.print}});
}

// The grip and strings have colours of their own, so they stay the same whichever livery the frame
// wears.
Image racketTexture(const Folders& folders, int racket) {
    const RacketPaint& paint = kRackets[racket];
    return drawStencil(folders, "athletes/racket",
                       {{"livery", paint.livery},
                        {"main", svgColor(paint.main)},
                        {"second", svgColor(paint.second)},
                        {"detail", svgColor(paint.detail)},
                        {"grip", svgColor(paint.grip)},
                        {"strings", svgColor(paint.strings)}});
}

}  // namespace tennis::bake
