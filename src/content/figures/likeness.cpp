#include "content/figures/likeness.h"

#include "core/global_define.h"

namespace tennis {
namespace {

// Five colours that cannot be mistaken for each other from the far end of the court.
constexpr std::array kManHair{rgb(0x1f1a1b), rgb(0x5e3a20), rgb(0xa2481e), rgb(0xd8ae62), rgb(0xa6a4a0)};
constexpr std::array kGirlHair{rgb(0x221d22), rgb(0x6e3e22), rgb(0xb04418), rgb(0xe6bc68), rgb(0xeedcb6)};

// Deeper, as painted, lighter.
constexpr std::array kTones{Vec3(0.8f, 0.76f, 0.74f), Vec3(1), Vec3(1.12f, 1.08f, 1.05f)};

constexpr std::array kManStyles{Hairstyle::Quiff, Hairstyle::Mop, Hairstyle::Crop};
constexpr std::array kGirlStyles{Hairstyle::Ponytail, Hairstyle::Plait, Hairstyle::Fringe};

// Tone, hair colour, hairdo and face shape of each character. The store changes kit and headwear, so any two of a sex
// differ in at least two of their complexion, hair colour, hairstyle with any beard, and face shape, whatever they
// wear.
struct Traits {
    int tone;
    int hair;
    int hairdo;
    int faceShape;
};
using Roster = std::array<Traits, GlobalDefine::AI_NUMBER>;

constexpr Roster kMen{{{1, 3, 1, 1}, {1, 3, 2, 3}, {1, 3, 1, 3}, {1, 1, 1, 3}, {2, 0, 2, 0}, {0, 4, 0, 0}, {2, 2, 2, 2},
                       {2, 2, 1, 0}, {0, 1, 2, 1}, {2, 0, 2, 1}, {2, 1, 1, 1}, {2, 0, 1, 0}, {0, 3, 1, 1}, {0, 2, 1, 0},
                       {1, 0, 1, 4}, {0, 2, 2, 0}, {2, 2, 2, 1}, {1, 1, 1, 3}, {0, 3, 0, 4}, {2, 1, 1, 2}, {1, 0, 0, 2},
                       {2, 3, 2, 4}, {2, 1, 0, 0}, {2, 3, 2, 2}, {0, 4, 2, 1}, {0, 4, 1, 2}, {1, 0, 2, 3}, {0, 4, 2, 4},
                       {1, 0, 1, 2}, {1, 1, 2, 4}, {1, 4, 1, 2}, {1, 4, 2, 1}}};
constexpr Roster kWomen{
    {{1, 4, 2, 1}, {2, 3, 0, 2}, {1, 2, 2, 3}, {0, 1, 2, 1}, {0, 0, 1, 0}, {2, 4, 2, 0}, {0, 1, 2, 2}, {2, 0, 1, 3},
     {1, 3, 2, 1}, {0, 2, 0, 0}, {0, 3, 2, 1}, {2, 1, 2, 0}, {2, 1, 1, 4}, {2, 2, 0, 0}, {1, 4, 1, 4}, {1, 0, 1, 2},
     {0, 4, 2, 1}, {1, 1, 1, 3}, {0, 0, 0, 4}, {2, 3, 0, 2}, {1, 4, 0, 2}, {1, 0, 2, 4}, {1, 1, 0, 1}, {2, 0, 1, 0},
     {1, 0, 2, 1}, {1, 3, 1, 3}, {0, 2, 2, 2}, {0, 3, 2, 0}, {0, 4, 0, 2}, {2, 2, 1, 4}, {0, 1, 0, 2}, {0, 4, 2, 3}}};

template <class Colours>
std::array<Likeness, GlobalDefine::AI_NUMBER> likenesses(const Roster& roster, const Colours& hair) {
    std::array<Likeness, GlobalDefine::AI_NUMBER> all{};
    for (std::size_t character = 0; character < all.size(); ++character) {
        const Traits& traits = roster[character];
        all[character] = {hair[traits.hair], kTones[traits.tone], traits.faceShape, traits.hairdo};
    }
    return all;
}

}  // namespace

const Likeness& likenessOf(Sex sex, int character) {
    static const auto men = likenesses(kMen, kManHair);
    static const auto women = likenesses(kWomen, kGirlHair);
    return (sex == Sex::Male ? men : women)[character];
}

Hairstyle hairstyleOf(Sex sex, int piece, const Likeness& likeness) {
    const auto& styles = sex == Sex::Male ? kManStyles : kGirlStyles;
    return styles[(piece + likeness.hairdo) % styles.size()];
}

}  // namespace tennis
