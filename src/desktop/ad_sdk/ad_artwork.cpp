/*
 * Lays out an advertisement of any shape as a list of layers. Units are fractions of the width, so
 * the area is 1 wide and 1 / aspectRatio high, with y growing upwards. The aspect ratio selects
 * one of three arrangements, and the badge is placed apart from them in the upper right corner.
 */
#include "desktop/ad_sdk/ad_artwork.h"

#include <algorithm>
#include <array>

namespace tennis {
namespace {

struct Brand {
    // Ends in a slash, as the picture names are added directly to it.
    const char* folder;
    Color plate;
};

constexpr std::array kBrands{
    Brand{"Ads/Zestavo/", rgb(0xf0641e)},
    Brand{"Ads/Orlune/", rgb(0x0b7f9c)},
    Brand{"Ads/Brewmoor/", rgb(0x5a2f22)},
    Brand{"Ads/Wheelwren/", rgb(0x6238b8)},
};

// Heights of the pictures at a width of 1; the illustration is square.
constexpr float kNameHeight = 0.25f;
constexpr float kSloganHeight = 0.125f;
// Relative to the badge's own width, like the heights above.
constexpr float kBadgeHeight = 0.7f;

// Width divided by height: below 1.5 is a poster, from 5 on a strip, and a card between them.
constexpr float kCardsFromRatio = 1.5f;
constexpr float kStripsFromRatio = 5;

struct Arrangement {
    Rect illustration;
    Rect name;
    Rect slogan;
};

Rect centredOn(Vec2 centre, float width, float heightPerWidth) {
    const float height = width * heightPerWidth;
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

Arrangement withWordsStacked(const Rect& illustration, Vec2 centre, float width) {
    // Each part moves by half the other's height, so name and slogan touch and the pair is centred
    // as a whole.
    return {illustration, centredOn(centre + Vec2(0, width * kSloganHeight / 2), width, kNameHeight),
            centredOn(centre - Vec2(0, width * kNameHeight / 2), width, kSloganHeight)};
}

// The illustration over the words.
Arrangement poster(float height) {
    const float side = std::min(0.9f, height * 0.6f);
    const float wordsWidth = std::min(0.86f, height * 0.75f);
    const float wordsHeight = wordsWidth * (kNameHeight + kSloganHeight);
    // The spare height is split evenly. A square area has a side of 0.6 and words 0.28 high, which
    // leaves about 0.06 above and below.
    const float bottom = (height - side - wordsHeight) / 2;
    return withWordsStacked(centredOn({0.5f, bottom + wordsHeight + side / 2}, side, 1),
                            {0.5f, bottom + wordsHeight / 2}, wordsWidth);
}

// The illustration beside the words.
Arrangement card(float height) {
    const float side = std::min(0.46f, height * 0.96f);
    // Picture and words take at most 0.92 of the width together, so some always stays free.
    const float wordsWidth = std::min(0.92f - side, height * 2);
    const float left = (1 - side - wordsWidth) * 0.4f;
    return withWordsStacked(centredOn({left + side / 2, height / 2}, side, 1),
                            {left + side + wordsWidth / 2, height * 0.48f}, wordsWidth);
}

// Everything in one line.
Arrangement strip(float height) {
    const float wordsWidth = std::min((0.88f - height) / 2, height * 3);
    // At least 0.12 of the width is free and a fifth of it goes to the left. The 0.096 or more on
    // the right holds the badge, which needs about 0.081 with its margin.
    const float left = (1 - height - 2 * wordsWidth) * 0.2f;
    return {{left, 0, height, height},
            centredOn({left + height + wordsWidth * 0.5f, height / 2}, wordsWidth, kNameHeight),
            centredOn({left + height + wordsWidth * 1.5f, height * 0.42f}, wordsWidth, kSloganHeight)};
}

Rect badgeRect(float height) {
    const float width = height < 1 / kCardsFromRatio ? 0.066f : 0.1f;
    const float margin = width * 0.22f;
    return {1 - width - margin, height - width * kBadgeHeight - margin, width, width * kBadgeHeight};
}

}  // namespace

std::vector<ArtworkLayer> composeArtwork(int brandNumber, float aspectRatio) {
    // Numbers past the last brand start over, so 5 gives the same as 1.
    const Brand& brand = kBrands[brandNumber % kBrands.size()];
    const std::string folder = brand.folder;
    // The ratio must be above 0.
    const float height = 1 / aspectRatio;
    const auto arrange = aspectRatio < kCardsFromRatio ? poster : aspectRatio < kStripsFromRatio ? card : strip;
    const Arrangement places = arrange(height);
    // The order runs from back to front: the plate and sheen cover the whole area and would hide
    // the rest if they came later.
    return {{.rect = {0, 0, 1, height}, .color = brand.plate},
            {.picture = "Ads/sheen", .rect = {0, 0, 1, height}},
            {.picture = folder + "illustration", .rect = places.illustration},
            {.picture = folder + "name", .rect = places.name},
            {.picture = folder + "slogan", .rect = places.slogan},
            {.picture = "Ads/badge", .rect = badgeRect(height)}};
}

}  // namespace tennis
