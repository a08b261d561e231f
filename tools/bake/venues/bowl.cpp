/*
 * Works out the stands' geometry from a ring of corners around the floor. A sector's direction,
 * length, aisles and brightness all follow from its two corners, and neighbouring sectors ask
 * ringCorner for the same index, so they meet exactly. tiersOf supplies the cross-section whose
 * Levels are passed back to left and right.
 */
#include "bake/venues/bowl.h"

namespace tennis::bake {
namespace {

constexpr float kCornerCut = 1.6f;

// The ring's corners go round from the left of the far end.
Vec3 ringCorner(int index, Level level) {
    const Vec2 half = kFloor.size() / 2.0f;
    // The ring turns 45 degrees at each cut corner, so moving the edges out slides a corner along
    // by out * tan(22.5 degrees). At out = 0 the mitre is -1.6, which puts corner 0 at 8.6 m from
    // the centre line, not 10.2.
    const float mitre = level.out * std::tan(kPi / 8) - kCornerCut;
    // Independent of `out`, so the middle stretch of a side is 11.93 m long on every ring and its
    // neighbours take up the growth.
    const float third = (half.y - kCornerCut) / 3;
    const float side = -half.x - level.out;
    const float end = half.y + level.out;
    const std::array<Vec2, kCrowdSectorCount / 2> firstHalf{{{half.x + mitre, -end},
                                                             {-half.x - mitre, -end},
                                                             {side, -half.y - mitre},
                                                             {side, -third},
                                                             {side, third},
                                                             {side, half.y + mitre}}};
    // The second half is the first mirrored through the centre. The modulo lets the last sector's
    // right corner wrap round to corner 0.
    const bool opposite = index % kCrowdSectorCount >= kCrowdSectorCount / 2;
    const Vec2 corner = kFloor.center() + firstHalf[index % firstHalf.size()] * (opposite ? -1.0f : 1.0f);
    return {corner.x, level.height, corner.y};
}

}  // namespace

std::vector<Sector> Sector::all() {
    std::vector<Sector> sectors;
    for (int index = 0; index < kCrowdSectorCount; ++index) {
        sectors.emplace_back(index);
    }
    return sectors;
}

std::vector<Sector> Sector::builtUp() {
    std::vector<Sector> sectors = all();
    std::erase_if(sectors, [](const Sector& sector) { return !sector.isBuiltUp(); });
    return sectors;
}

bool Sector::isSide() const {
    return std::abs(inwards().x) > 0.99f;
}

Vec3 Sector::left(Level level) const {
    return ringCorner(index_, level);
}

Vec3 Sector::right(Level level) const {
    return ringCorner(index_ + 1, level);
}

// The three stretches of a side measure from the net, so their aisles form one series; other
// sectors measure from their own middle. The 0.5 centres a block there: a point 4.5 m to the right
// gives 1.0, an aisle.
float Sector::blocksAlong(Vec3 point) const {
    const Vec3 middle = isSide() ? TennisSpace::middleMiddle : at({}, 0.5f);
    return glm::dot(point - middle, rightwards()) / kBlockLength + 0.5f;
}

float Sector::brightness(const VenueLight& light) const {
    return glm::mix(0.8f, 1.0f, glm::smoothstep(-0.65f, 0.4f, glm::dot(inwards(), light.towardsSun)));
}

float Tier::brightness(float rowIndex) const {
    return glm::mix(1.0f, backShadow, glm::smoothstep(0.35f, 1.0f, rowIndex / static_cast<float>(rows)));
}

std::vector<Tier> tiersOf(const VenueStyle& style) {
    const float shadow = style.roof == RoofKind::Open ? 1 : 0.62f;
    const Tier lower{.front = {0.7f, 0.6f}, .rows = style.lowerRows, .rise = 0.42f, .backShadow = shadow};
    if (style.venue.tierCount == 1) return {lower};
    // The upper tier starts half a metre in front of the lower one's back. With ten lower rows the
    // back is at 9.7 out and 4.8 high, so the overhang is at 9.2 and 7.0.
    const Level overhang{lower.back().out - 0.5f, lower.back().height + 2.2f};
    return {lower, {.front = overhang, .rows = 7, .rise = 0.6f, .backShadow = 0.74f}};
}

}  // namespace tennis::bake
