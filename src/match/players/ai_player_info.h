/*
 * Holds the roster of computer players as compile-time tables: a name and six ratings for each
 * index, kept separately for men and women. One player is read by using the same index in the
 * tables of one sex, so the tables must stay aligned. Nothing here changes at run time, and nameOf
 * is the one lookup that checks its index.
 */
#pragma once

#include <array>
#include <string_view>

namespace tennis {

// The 32 men and 32 women of the tour, strongest first. Portraits, looks and the ranking use the same index.
class AIPlayerInfo {
public:
    // Also the length of each table. A list with too many entries does not compile, but one with
    // too few does, and its tail is filled with 0 or with empty names.
    static constexpr int kCount = 32;
    using Column = std::array<int, kCount>;
    using Names = std::array<std::string_view, kCount>;

    // Position is the only link between a name and its ratings, so moving a name means moving its
    // entry in the six columns too.
    static constexpr Names AI_Man_Name{
        "Valdane",   "Korvik",  "Ashgrove", "Marchetto", "Okoru",   "Lindqvar", "Teshima", "Brannock",
        "Delacorte", "Novarek", "Quillon",  "Ferrazo",   "Halvard", "Sandulo",  "Stroud",  "Ibarro",
        "Kestrel",   "Yarrow",  "Dovrin",   "Castellan", "Renwick", "Takeno",   "Orsolo",  "Pemberly",
        "Zelvan",    "Averill", "Nakoa",    "Thorsby",   "Galvao",  "Wexley",   "Jorund",  "Pellam"};
    // Columns break after 16 entries and names after 8. Index 17 is therefore the second number of
    // the second line here, 85, but the second name of the third line above.
    static constexpr Column AI_Man_Forehand{98, 97, 98, 97, 95, 92, 95, 94, 90, 90, 90, 90, 88, 90, 88, 88,
                                            88, 85, 80, 80, 76, 80, 75, 75, 75, 70, 60, 70, 70, 70, 70, 70};
    // A single rating need not fall as the index rises: here indices 0, 1 and 2 have 90, 85 and
    // 88.
    static constexpr Column AI_Man_Backhand{90, 85, 88, 88, 85, 80, 85, 78, 78, 88, 85, 75, 80, 85, 78, 76,
                                            75, 80, 60, 70, 70, 75, 70, 60, 60, 60, 50, 60, 60, 50, 60, 60};
    static constexpr Column AI_Man_Speed{99, 97, 95, 97, 99, 92, 90, 88, 90, 88, 88, 88, 85, 88, 85, 80,
                                         80, 85, 82, 84, 84, 85, 83, 80, 80, 80, 80, 80, 80, 80, 80, 80};
    static constexpr Column AI_Man_Serveice{99, 97, 95, 96, 98, 93, 90, 95, 94, 90, 92, 92, 92, 92, 92, 92,
                                            92, 92, 88, 88, 88, 88, 86, 86, 85, 85, 86, 85, 84, 80, 82, 80};
    static constexpr Column AI_Man_NetAttack{75, 75, 60, 70, 65, 75, 50, 80, 45, 78, 60, 75, 75, 70, 75, 60,
                                             60, 50, 60, 60, 55, 78, 60, 60, 70, 60, 70, 70, 60, 70, 75, 70};
    static constexpr Column AI_Man_Precision{97, 97, 95, 98, 98, 92, 92, 90, 90, 88, 88, 88, 88, 90, 88, 85,
                                             84, 90, 80, 80, 85, 85, 82, 80, 80, 80, 80, 80, 80, 80, 80, 80};

    // The women's indices start again at 0, so an index means nothing without knowing which set it
    // belongs to.
    static constexpr Names AI_Girl_Name{
        "Solvane",   "Veskira",  "Ashdown",  "Marisel",  "Adeyra",   "Lindmark", "Hanazono", "Corrigal",
        "Bellerose", "Novarina", "Quillane", "Fiorenza", "Halvora",  "Zuriel",   "Sterne",   "Ibarrola",
        "Kestrin",   "Yelland",  "Dovrina",  "Castamar", "Rowntree", "Takemi",   "Orsella",  "Penhale",
        "Zelvana",   "Averley",  "Nalani",   "Thornby",  "Galvina",  "Wrenna",   "Jorvik",   "Pellamy"};
    // Differs from the men's column only at indices 2 to 4.
    static constexpr Column AI_Girl_Forehand{98, 97, 95, 94, 98, 92, 95, 94, 90, 90, 90, 90, 88, 90, 88, 88,
                                             88, 85, 80, 80, 76, 80, 75, 75, 75, 70, 60, 70, 70, 70, 70, 70};
    static constexpr Column AI_Girl_Backhand{80, 85, 88, 80, 85, 80, 85, 78, 78, 88, 85, 75, 80, 85, 78, 76,
                                             75, 80, 60, 70, 70, 75, 70, 60, 60, 60, 50, 60, 60, 50, 60, 60};
    static constexpr Column AI_Girl_Speed{97, 97, 95, 93, 99, 92, 90, 88, 90, 88, 88, 88, 85, 88, 85, 80,
                                          80, 85, 82, 84, 84, 85, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};
    static constexpr Column AI_Girl_Serveice{90, 97, 95, 96, 98, 93, 90, 95, 94, 90, 92, 92, 92, 92, 92, 92,
                                             92, 92, 88, 88, 88, 88, 86, 86, 85, 85, 86, 85, 84, 80, 82, 80};
    static constexpr Column AI_Girl_NetAttack{65, 75, 65, 50, 65, 75, 50, 80, 45, 78, 60, 75, 75, 70, 75, 60,
                                              60, 50, 60, 60, 55, 78, 60, 60, 70, 60, 70, 70, 60, 70, 75, 70};
    // Equal to the men's column entry by entry, yet a separate copy: changing one leaves the other
    // as it was.
    static constexpr Column AI_Girl_Precision{97, 97, 95, 98, 98, 92, 92, 90, 90, 88, 88, 88, 88, 90, 88, 85,
                                              84, 90, 80, 80, 85, 85, 82, 80, 80, 80, 80, 80, 80, 80, 80, 80};

    // Index plus one, from 1 to 32, in a single column for both sets.
    static constexpr Column capacityRank{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                         17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};

    // at() throws std::out_of_range for an index outside 0 to 31, a negative one included. The
    // view refers to a string literal, so it stays valid for the whole run.
    static constexpr std::string_view nameOf(bool male, int index) {
        return (male ? AI_Man_Name : AI_Girl_Name).at(index);
    }
};

}  // namespace tennis
