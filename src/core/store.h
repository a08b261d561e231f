/*
 * Holds the fixed tables for characters, courts and store items, along with the lookups between
 * them. A shelf gathers the costs, card texts and bonuses of one kind of item, all read with the
 * same item index. Clothes have a second numbering, by texture, and paired tables lead from one to
 * the other; wornItem and slotValue apply them in opposite directions. SetPlayerDifficulty joins
 * the two halves: it finds the worn items through the dress and adds their bonuses from the
 * shelves.
 */
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/dress.h"

namespace tennis {

// What the worn items add to the player, as fractions.
struct PlayerBonuses {
    // Both start at 0 and grow by addition. The best racket and cap give 0.375 + 0.225 = 0.6
    // power, and the best clothes and scarf the same in speed.
    float playerAddSpeed = 0;
    float playerAddForce = 0;
};

// The items of one kind for one sex, by item index.
struct ItemShelf {
    // The spans only point at the arrays of Store, which are static, so a shelf may be copied and
    // kept freely.
    std::span<const int> costs;
    std::span<const std::string_view> bonusTexts;
    std::span<const float> bonuses;
    // Names the one field of PlayerBonuses that this kind of item adds to, which lets the caller
    // sum all kinds without a case for each.
    float PlayerBonuses::*raises;

    // Taken from the costs alone, so the texts and bonuses need at least as many entries.
    int count() const { return static_cast<int>(costs.size()); }
};

// The catalogue: what dresses the characters and builds the courts, and what the store's items cost and give.
class Store {
    // Too many texts for Count fail to compile, but too few leave empty ones at the end without an
    // error, so a count and its list have to change together.
    template <std::size_t Count>
    using Texts = std::array<std::string_view, Count>;

public:
    static constexpr int CAP_NUMBER = 7;
    static constexpr int RACKET_NUMBER = 7;
    static constexpr int ARMS_AND_LEGS_NUMBER = 2;
    static constexpr int FACES_NUMBER = 5;
    static constexpr int HAIR_NUMBER = 3;
    static constexpr int CLOTHES_NUMBER = 8;
    static constexpr int GROUND_NUMBER = 4;
    static constexpr int BoyBody_Count = 11;
    static constexpr int GIRL_ARMS_AND_LEGS = 3;
    static constexpr int GIRL_CLOTHES_NUMBER = 15;
    static constexpr int GILR_FACES_NUMBER = 5;
    static constexpr int GIRL_HAIR_NUMBER = 3;
    static constexpr int COURT_TEXTURE_NUMBER = 5;
    static constexpr int GirlBody_Count = 7;
    // Lies below every item index, so it has to be tested for before a table is read.
    static constexpr int NOT = -1;

    // The closing slash matters, since portraitPath puts the number directly behind it.
    static constexpr std::string_view manFaceDir = "Texture/Players/Man/";
    static constexpr std::string_view girlFaceDir = "Texture/Players/Girl/";
    static constexpr std::string_view AI_man_player = "player/AI_man_prefab";
    static constexpr std::string_view man_player = "player/player_man_prefab";
    static constexpr std::string_view AI_girl_player = "player/AI_girl_prefab";
    static constexpr std::string_view girl_player = "player/player_girl_prefab";

    // Scarves wear the caps' textures.
    static constexpr Texts<CAP_NUMBER> cap{"Texture/Cap/CAP1", "Texture/Cap/CAP2", "Texture/Cap/CAP3",
                                           "Texture/Cap/CAP4", "Texture/Cap/CAP5", "Texture/Cap/CAP6",
                                           "Texture/Cap/CAP7"};
    static constexpr Texts<RACKET_NUMBER> racket{"Texture/Racket/1", "Texture/Racket/2", "Texture/Racket/3",
                                                 "Texture/Racket/4", "Texture/Racket/5", "Texture/Racket/6",
                                                 "Texture/Racket/7"};

    static constexpr Texts<ARMS_AND_LEGS_NUMBER> armsAndLegs{"Texture/manTexture/ArmAndLegs_black",
                                                             "Texture/manTexture/ArmAndLegs_White"};
    static constexpr Texts<FACES_NUMBER> faces{"Texture/manTexture/face_a", "Texture/manTexture/face_hei",
                                               "Texture/manTexture/face_c", "Texture/manTexture/face_d",
                                               "Texture/manTexture/face_e"};
    static constexpr Texts<HAIR_NUMBER> hair{"Texture/manTexture/hair_hair1", "Texture/manTexture/hair_hair2",
                                             "Texture/manTexture/hair_hair3"};
    // The order is part of the data: entries 0 to 3 are the two vests in two skin tones each, and
    // 4 to 7 are four shirts that have a single texture.
    static constexpr Texts<CLOTHES_NUMBER> clothes{
        "Texture/manTexture/clothes_beixin1", "Texture/manTexture/clothes_beixin2",
        "Texture/manTexture/clothes_beixin3", "Texture/manTexture/clothes_beixin4",
        "Texture/manTexture/clothes_polo1",   "Texture/manTexture/clothes_polo2",
        "Texture/manTexture/clothes_polo3",   "Texture/manTexture/clothes_polo4"};
    static constexpr Texts<BoyBody_Count> BoyBodyName{"ArmsAndLegs", "Clothes", "ClothesSleeve", "ClothesNeck",
                                                      "Face",        "Cap1",    "Cap2",          "Hair1",
                                                      "Hair2",       "Hair3",   "Racket"};

    static constexpr Texts<GIRL_ARMS_AND_LEGS> girlArmsAndLegs{"Texture/girlTexture/armAndLegs_hei",
                                                               "Texture/girlTexture/armAndLegs_bai",
                                                               "Texture/girlTexture/armAndLegs_huang"};
    // Five store items in three skin tones make these fifteen. The first nine alternate between
    // three items, while the last six stand in groups of three, so the item can't be worked out by
    // a plain division.
    static constexpr Texts<GIRL_CLOTHES_NUMBER> girlClothes{
        "Texture/girlTexture/clothes_n1",  "Texture/girlTexture/clothes_n2",  "Texture/girlTexture/clothes_n3",
        "Texture/girlTexture/clothes_n4",  "Texture/girlTexture/clothes_n5",  "Texture/girlTexture/clothes_n6",
        "Texture/girlTexture/clothes_n7",  "Texture/girlTexture/clothes_n8",  "Texture/girlTexture/clothes_n9",
        "Texture/girlTexture/clothes_n10", "Texture/girlTexture/clothes_n11", "Texture/girlTexture/clothes_n12",
        "Texture/girlTexture/clothes_n13", "Texture/girlTexture/clothes_n14", "Texture/girlTexture/clothes_n15"};
    static constexpr Texts<GILR_FACES_NUMBER> girlFace{"Texture/girlTexture/face_a", "Texture/girlTexture/face_b",
                                                       "Texture/girlTexture/face_c", "Texture/girlTexture/face_luren1",
                                                       "Texture/girlTexture/face_luren2"};
    static constexpr Texts<GIRL_HAIR_NUMBER> girl_hair{
        "Texture/girlTexture/hair_hair1", "Texture/girlTexture/hair_hair2", "Texture/girlTexture/hair_hair3"};
    static constexpr Texts<GirlBody_Count> GirlBodyName{"ArmsAndLegs", "Clothes", "Braid", "Cap1",
                                                        "Cap2",        "Face",    "Racket"};

    static constexpr Texts<GROUND_NUMBER> ground{"court/Hardcourt_Prefab", "court/Meadow_Prefab", "court/RED_Prefab",
                                                 "court/US_Prefab"};
    static constexpr Texts<COURT_TEXTURE_NUMBER> court_texture1{"Texture/HardCourt/A1", "Texture/HardCourt/B1",
                                                                "Texture/HardCourt/C1", "Texture/HardCourt/D1",
                                                                "Texture/HardCourt/E1"};
    static constexpr Texts<COURT_TEXTURE_NUMBER> court_texture2{"Texture/HardCourt/A2", "Texture/HardCourt/B2",
                                                                "Texture/HardCourt/C2", "Texture/HardCourt/D2",
                                                                "Texture/HardCourt/E2"};

    // Clothes show skin, so one store item ("picture") can stand for a texture in each skin tone.
    static constexpr std::array AI_Man_clothes_to_Picture{0, 0, 1, 1, 2, 3, 4, 5};
    // Leads from item to texture for the shirts, such as item 2 to texture 4. For items 0 and 1
    // slotValue goes to AI_Man_Clothes instead.
    static constexpr std::array AI_Man_Picture_to_clothes{0, 2, 4, 5, 6, 7};
    // The row is the item and the column the skin. Each entry must lead back through
    // AI_Man_clothes_to_Picture: row 1 holds 3 and 2, and both give item 1 there.
    static constexpr std::array<std::array<int, 2>, 2> AI_Man_Clothes{{{1, 0}, {3, 2}}};  // the vests, by skin tone
    // Reverses the table below it: textures 8, 5 and 2 make up row 0 there, and each of these
    // three entries is 0 here. A texture that moves has to be changed in both.
    static constexpr std::array AI_Girl_clothes_to_picture{1, 2, 0, 1, 2, 0, 1, 2, 0, 3, 3, 3, 4, 4, 4};
    static constexpr std::array<std::array<int, 3>, 5> AI_Girl_picture_to_clothes{
        {{8, 5, 2}, {6, 3, 0}, {7, 4, 1}, {11, 10, 9}, {14, 13, 12}}};

    // Items give more than their cards promise.
    static constexpr std::array racketCost{200'000, 400'000, 400'000, 600'000, 600'000, 800'000, 1'000'000};
    // Text for the card only. The bonus is a number of its own in the next array, so changing one
    // leaves the other as it was.
    static constexpr Texts<7> racketAddForceStr{"+power 5%",  "+power 10%", "+power 10%", "+power 15%",
                                                "+power 15%", "+power 20%", "+power 25%"};
    // One and a half times the card's figure: a promised 10% is 0.15 here.
    static constexpr std::array racketAddForce{0.075f, 0.15f, 0.15f, 0.225f, 0.225f, 0.3f, 0.375f};

    static constexpr std::array capCost{100'000, 200'000, 200'000, 300'000, 300'000, 500'000, 500'000};
    static constexpr Texts<7> capAddForceStr{"+power 3%", "+power 6%",  "+power 6%", "+power 9%",
                                             "+power 9%", "+power 15%", "+power 15%"};
    // Caps raise power as rackets do, and the two bonuses add up when both are worn.
    static constexpr std::array capAddForce{0.045f, 0.08f, 0.08f, 0.135f, 0.135f, 0.225f, 0.225f};

    // A copy of the caps' prices, so changing a cap's price changes that of the scarf with the
    // same index.
    static constexpr std::array scarfCost = capCost;
    static constexpr Texts<7> scarfAddSpeedStr{"+speed 3%", "+speed 6%",  "+speed 6%", "+speed 9%",
                                               "+speed 9%", "+speed 15%", "+speed 15%"};
    // Scarves share the caps' prices but not their effect, as shelf ties them to speed.
    static constexpr std::array scarfAddSpeed{0.045f, 0.09f, 0.09f, 0.135f, 0.135f, 0.225f, 0.225f};

    // Six entries, one for each item that AI_Man_clothes_to_Picture can give. A new item needs a
    // cost, a text and a bonus here as well as its place in the texture tables.
    static constexpr std::array manClothesCost{200'000, 400'000, 400'000, 600'000, 800'000, 1'000'000};
    static constexpr Texts<6> manAddSpeedStr{"+speed 5%",  "+speed 10%", "+speed 10%",
                                             "+speed 15%", "+speed 20%", "+speed 25%"};
    static constexpr std::array manAddSpeed{0.075f, 0.15f, 0.15f, 0.225f, 0.3f, 0.375f};

    // One entry fewer than for the men, so an item index is only valid together with its sex.
    static constexpr std::array girlClothesCost{200'000, 400'000, 600'000, 800'000, 1'000'000};
    static constexpr Texts<5> girlAddSpeedStr{"+speed 5%", "+speed 10%", "+speed 15%", "+speed 20%", "+speed 25%"};
    static constexpr std::array girlAddSpeed{0.075f, 0.15f, 0.225f, 0.3f, 0.375f};

    // The characters' own outfits.
    static const std::array<BoyDress, GlobalDefine::AI_NUMBER> AI_Body_limb;
    static const std::array<GirlDress, GlobalDefine::AI_NUMBER> AI_girl_limb;

    // Takes the character's index from 0, not its number in the file name.
    static std::string portraitPath(Sex sex, int character);
    // The sex matters only for clothes; the other three kinds give the same shelf for both.
    static ItemShelf shelf(Sex sex, ItemKind kind);

    // True for items 0 and 1, the rows of AI_Man_Clothes. There is no lower limit, so NOT would
    // pass as well and the caller needs a real item.
    static constexpr bool isVest(int manClothesItem) { return manClothesItem < std::ssize(AI_Man_Clothes); }
    // The store item of that kind that a dress wears, or NOT.
    static int wornItem(Sex sex, ItemKind kind, std::span<const int> dress);
    // What the dress's slot has to hold for it to wear the item.
    static int slotValue(Sex sex, ItemKind kind, int item, std::span<const int> dress);

    // Counts the items that are both worn and bought. The caller hands the result to AIPlayerDifficulty.
    [[nodiscard]] static PlayerBonuses SetPlayerDifficulty();
};

}  // namespace tennis
