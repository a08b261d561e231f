/*
 * Answers where a point lies on the court and whether a landing ball is out, by comparing x and z
 * with rectangles built from the court lines in the header. One set of rectangles serves to pick
 * random points in a zone, and others, widened by the ball's contact margin, judge serves and
 * rally shots. The judging functions take the box or half from the current serve place or tennis
 * state, so those must be up to date when the ball lands.
 */
#include "match/physics/tennis_space.h"

#include <array>

#include "engine/base/random.h"
#include "match/flow/game_rule.h"
#include "match/physics/tennis_state.h"
#include "match/players/side.h"

namespace tennis {
namespace {

using Space = TennisSpace;
using enum TennisSpace::severPosition;

// Left is larger x on this court, so the right-hand line goes into minX and the left-hand one into
// maxX. Swapping them gives a rectangle that contains nothing.
struct Area {
    float minX, maxX, minZ, maxZ;

    // Edges count as inside and height is ignored.
    bool contains(Vec3 point) const { return point.x >= minX && point.x <= maxX && point.z >= minZ && point.z <= maxZ; }
};

constexpr float kLeftDoubles = Space::leftTop.x;
constexpr float kLeftSingles = Space::secondLeftTop.x;
constexpr float kCentre = Space::kCentreX;
constexpr float kRightSingles = Space::secondRightTop.x;
constexpr float kRightDoubles = Space::rightTop.x;
constexpr float kFarBaseline = Space::middleTop.z;
constexpr float kFarServiceLine = Space::middleSecondTop.z;
constexpr float kNet = Space::kNetZ;
constexpr float kNearServiceLine = Space::middleSecondBottom.z;
constexpr float kNearBaseline = Space::middleBottom.z;

// In the order of severPosition; the zones after these have no bounds.
constexpr std::array<Area, 14> kZones{{
    {kCentre, kLeftDoubles, -2, kFarBaseline},
    {kRightDoubles, kCentre, -2, kFarBaseline},
    {kCentre, kLeftDoubles, kNearBaseline, 29.6f},
    {kRightDoubles, kCentre, kNearBaseline, 29.6f},
    {kRightSingles, kLeftSingles, kFarBaseline, kFarServiceLine},
    {kCentre, kLeftSingles, kFarServiceLine, kNet},
    {kRightSingles, kCentre, kFarServiceLine, kNet},
    {kCentre, kLeftSingles, kNet, kNearServiceLine},
    {kRightSingles, kCentre, kNet, kNearServiceLine},
    {kRightSingles, kLeftSingles, kNearServiceLine, kNearBaseline},
    {kLeftSingles, kLeftDoubles, kFarBaseline, kNet},
    {kRightDoubles, kRightSingles, kFarBaseline, kNet},
    {kLeftSingles, kLeftDoubles, kNet, kNearBaseline},
    {kRightDoubles, kRightSingles, kNet, kNearBaseline},
}};

// A ball whose centre lands this far outside a line still touches it.
constexpr float kOnTheLine = 0.11f;

// By serve place.
constexpr std::array<Area, 4> kServiceBoxes{{
    {kRightSingles - kOnTheLine, kCentre + kOnTheLine, kNet, kNearServiceLine + kOnTheLine},
    {kCentre - kOnTheLine, kLeftSingles + kOnTheLine, kNet, kNearServiceLine + kOnTheLine},
    {kRightSingles - kOnTheLine, kCentre + kOnTheLine, kFarServiceLine - kOnTheLine, kNet},
    {kCentre - kOnTheLine, kLeftSingles + kOnTheLine, kFarServiceLine - kOnTheLine, kNet},
}};

// Rally play uses the singles width. The net edge has no margin, so a ball coming down on the
// striker's own side fails the test and counts as out.
constexpr Area kOpponentHalf{kRightSingles - kOnTheLine, kLeftSingles + kOnTheLine, kFarBaseline - kOnTheLine, kNet};
constexpr Area kPlayerHalf{kRightSingles - kOnTheLine, kLeftSingles + kOnTheLine, kNet, kNearBaseline + 0.12f};
// Reaches about 0.25 to 0.6 m past the singles court, well beyond the line margin, so a ball that
// is narrowly out still counts as worth playing.
constexpr Area kWorthPlaying{-3.834107f, 5.005732f, 1.567029f, 26.21037f};

// The comparisons are strict: an x exactly on the centre line or on a doubles sideline belongs to
// neither server's zone and yields onALine.
Space::severPosition behindBaseline(float x, Space::severPosition left, Space::severPosition right,
                                    Space::severPosition onALine) {
    if (x > kCentre && x < kLeftDoubles) return left;
    return x > kRightDoubles && x < kCentre ? right : onALine;
}

}  // namespace

// Aliases of the fields in the two sides, not copies: a write through either name is seen through
// the other.
StandArea& TennisSpace::playerCurrentStandPosition = playerSide.standArea;
StandArea& TennisSpace::AIplayerCurrentStandPosition = opponentSide.standArea;

// The tests run from the outside in, and each relies on the earlier ones having returned. For x 2,
// z 10, the sideline, baseline and service line tests all pass by; z is below the net's 13.78 and
// x above the centre's 0.57, which gives PLACE_2.
TennisSpace::severPosition TennisSpace::getTennisPostion(Vec3 playerPosition) {
    const float x = playerPosition.x;
    const float z = playerPosition.z;
    if (x > kLeftDoubles) return PLACE_11;
    if (x < kRightDoubles) return PLACE_12;
    if (z < kFarBaseline) return behindBaseline(x, SERVER_1, SERVER_2, PLACE_13);
    if (z > kNearBaseline) return behindBaseline(x, SERVER_3, SERVER_4, PLACE_14);
    if (x > kLeftSingles) return z > kNet ? PLACE_9 : PLACE_7;
    if (x < kRightSingles) return z > kNet ? PLACE_10 : PLACE_8;
    if (z < kFarServiceLine) return PLACE_1;
    if (z > kNearServiceLine) return PLACE_6;
    if (z < kNet) return x > kCentre ? PLACE_2 : PLACE_3;
    return x > kCentre ? PLACE_4 : PLACE_5;
}

Vec3 TennisSpace::getPositionAtDestination(severPosition destation, int n) {
    // The enumerator's value is the row in kZones, so the enum and the table must keep the same
    // order. PLACE_10 is row 13, the last one; PLACE_11 and later give the zero vector.
    const auto index = static_cast<std::size_t>(destation);
    if (n != 0 || index >= kZones.size()) return Vec3(0);
    const Area& zone = kZones[index];
    return {rng::range(zone.minX, zone.maxX), 0, rng::range(zone.minZ, zone.maxZ)};
}

// True means a fault. Serve place value 0 takes the first box, whose deep edge is 20.14 + 0.11 =
// 20.25, so a landing at z 20.2 is good and one at 20.3 is out. A serve place beyond the table is
// never called out.
bool TennisSpace::ifPlayerOrAIPlayerServeOut(Vec3 landPosition) {
    const auto place = static_cast<std::size_t>(GameRule::serve_place);
    return place < kServiceBoxes.size() && !kServiceBoxes[place].contains(landPosition);
}

bool TennisSpace::ifPlayerOrAIPlayerHitOut(Vec3 landPosition) {
    // The direction of flight tells which half the ball had to reach. In states without a rally
    // ball in flight the answer is false, so such a landing is not called out.
    switch (TennisState::currentState) {
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_AI: return !kOpponentHalf.contains(landPosition);
        case TennisState::TENNIS_STATE_IS_RUNNING_TO_ME:
        case TennisState::TENNIS_STATE_PLAYER_READY_TO_HIT_TENNIE: return !kPlayerHalf.contains(landPosition);
        default: return false;
    }
}

bool TennisSpace::ifTennisLandTooOut(Vec3 landPosition) {
    return !kWorthPlaying.contains(landPosition);
}

}  // namespace tennis
