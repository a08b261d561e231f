/*
 * Decides how and where the computer opponent plays its next ball: the kind of stroke, the pick
 * for its height over the net and the landing point. For the landing point, chooseTarget draws a
 * side, settles whether the ball goes out and takes a random point in a rectangle of the court.
 * The choices read the shared playerSide and opponentSide as they stand at the moment of the call.
 * Draws and out counters carry over between strokes, so asking twice for one stroke can change the
 * outcome of later ones.
 */
#include <algorithm>
#include <utility>

#include "match/physics/tennis_state.h"
#include "match/players/ai_player_difficulty.h"
#include "match/players/opponent_habits.h"

namespace tennis {
namespace {

using enum TennisFlyPattern;
using Space = TennisSpace;

// Two opposite corners, as (x, z).
struct Zone {
    Vec2 from;
    Vec2 to;

    Vec2 randomPoint() const { return {rng::range(from.x, to.x), rng::range(from.y, to.y)}; }
};

constexpr Zone kDropShotZone{Space::leftTop11, Space::rightButtom12};
constexpr Zone kLeftZone{Space::leftTop2, Space::rightButtom2};
constexpr Zone kMiddleZone{Space::leftTop3, Space::rightButtom3};
constexpr Zone kRightZone{Space::leftTop4, Space::rightButtom4};
constexpr Zone kLeftReturnZone{Space::forHitPlayerServeTop2, Space::forHitPlayerServeBottom2};
constexpr Zone kMiddleReturnZone{Space::forHitPlayerServeTop3, Space::forHitPlayerServeBottom3};
constexpr Zone kRightReturnZone{Space::forHitPlayerServeTop4, Space::forHitPlayerServeBottom4};
constexpr Zone kWideLeftZone{Space::outLeftTop2, Space::outRightButtom2};
constexpr Zone kLongZone{Space::outLeftTop3, Space::outRightButtom3};
constexpr Zone kWideRightZone{Space::outLeftTop4, Space::outRightButtom4};

// An error on a return of serve must not drop inside the service line; no zone reaches that far in.
static_assert(std::min({kWideLeftZone.from.y, kLongZone.from.y, kWideRightZone.from.y}) > Space::middleSecondBottom.z);

// Midpoint in x between the centre line and a sideline. With the centre at 0 and a sideline at 4
// it gives 2. Left is the side of greater x, which is why the two tests below compare in opposite
// directions.
constexpr float halfwayOutTo(Vec3 sideline) {
    return (Space::kCentreX + sideline.x) / 2;
}

bool standsWideLeft(const Side& side) {
    return side.position().x > halfwayOutTo(Space::leftBottom);
}

bool standsWideRight(const Side& side) {
    return side.position().x < halfwayOutTo(Space::rightBottom);
}

bool playerStandsWide() {
    return standsWideLeft(playerSide) || standsWideRight(playerSide);
}

bool playerIsAtTheNet() {
    return playerSide.standArea == StandArea::CLOSE_NET_USE_BLOCK ||
           playerSide.standArea == StandArea::CLOSE_NET_USE_VOLLEY_OR_BLOCK_OR_AFTER_LAND;
}

// Backhand volleys and blocks are not in this list, so they use the forehand rows wherever this
// test picks a row.
bool playsBackhand() {
    const RunMode mode = opponentSide.run.mode;
    return mode == RunMode::LEFT_HAND_AFTER_LAND || mode == RunMode::DOUBLE_LEFT_HAND_AFTER_LAND ||
           mode == RunMode::LEFT_HAND_BACKSPIN;
}

// With the player at the net both edges move to greater z, by 2 and by 1.5, so the zone changes
// its depth as well as its place.
Zone dropShotZone() {
    if (!playerIsAtTheNet()) return kDropShotZone;
    return {kDropShotZone.from + Vec2(0, 2), kDropShotZone.to + Vec2(0, 1.5f)};
}

// An error looks like a stroke into the open court that went too far.
Zone errorZone() {
    const float playerX = playerSide.position().x;
    if (playerX > halfwayOutTo(Space::leftSecondTop)) return kWideRightZone;
    if (playerX < halfwayOutTo(Space::rightSecondTop)) return kWideLeftZone;
    // The row's entries count from 1, so 1 picks the wide left zone and 3 the wide right one. Any
    // other value would index outside the array.
    return std::array{kWideLeftZone, kLongZone, kWideRightZone}[pickFrom(habits::OutWhichSide) - 1];
}

Zone returnZone(int placing) {
    const float x = opponentSide.position().x;
    if (placing == habits::kMiddle) return kMiddleReturnZone;
    // Judged by the opponent's own x, not the player's. Any placing other than kMiddle and
    // kAtThePlayer takes the side opposite to the one kAtThePlayer would give.
    const bool toTheRight = placing == habits::kAtThePlayer ? x > Space::kCentreX : x < Space::kCentreX;
    return toTheRight ? kRightReturnZone : kLeftReturnZone;
}

// Down the line, with a margin.
Zone passingZone() {
    if (opponentSide.position().x < Space::kCentreX) return {kRightZone.from + Vec2(0.3f, 0), kRightZone.to};
    return {kLeftZone.from, kLeftZone.to - Vec2(0.3f, 0)};
}

Zone rallyZone(int placing) {
    const float playerX = playerSide.position().x;
    if (placing == habits::kAtThePlayer) return playerX < Space::kCentreX ? kRightZone : kLeftZone;
    if (placing == habits::kMiddle) return kMiddleZone;
    if (placing == habits::kCrossCourt) {
        // Cross court is played as such only from a wide position. From nearer the centre neither
        // test below matches, and the choice falls through to the open court, away from the
        // player.
        if (playerIsAtTheNet()) return passingZone();
        if (standsWideLeft(opponentSide)) return kRightZone;
        if (standsWideRight(opponentSide)) return kLeftZone;
    }
    return playerX > Space::kCentreX ? kRightZone : kLeftZone;
}

// Cuts the zone into equal strips along z, counted from 0 at zone.from. With z from 10 to 16 and
// three bands, band 1 starts at 10 + 2 * 1 = 12 and ends at 14.
Zone depthBandOf(Zone zone, int band, int bandCount) {
    const float depth = (zone.to.y - zone.from.y) / static_cast<float>(bandCount);
    const float start = zone.from.y + depth * static_cast<float>(band);
    return {{zone.from.x, start}, {zone.to.x, start + depth}};
}

}  // namespace

TennisFlyPattern AIPlayerDifficulty::GetAIPlayerHitMethod(Vec3 /*tennisSpeed*/) {
    if (TennisState::currentState == TennisState::TENNIS_STATE_PLAYER_HAS_SERVE) return HIT_ZHENGPAI;
    const bool avoidsSlice = playerSide.strokeKind == HIT_BACKSPIN || playerStandsWide();
    for (;;) {
        switch (currentHitMethodArray.draw(habits::hitMethod[AIDifficulty - 1])) {
            case habits::kSlice:
                // This continues the for loop, so the slice is discarded and another entry drawn.
                // The loop can end only if the row for this difficulty holds something other than
                // a slice.
                if (avoidsSlice) continue;
                return HIT_BACKSPIN;
            case habits::kFlat: return HIT_ZHENGPAI;
            case habits::kTopspin: return HIT_TOPSPIN;
            default: return HIT_NULL;
        }
    }
}

int AIPlayerDifficulty::GetAIplayerPassNetHighDifficulity() {
    if (isBlockOrVolley(playerSide.hitMethod)) return pickFrom(AI_NetAttack);
    return playsBackhand() ? netHighStageCurrent_backhand.draw(AI_NetHighStage_Backhand)
                           : netHighStageCurrent_forehand.draw(AI_NetHighStage_Forehand);
}

Vec3 AIPlayerDifficulty::GetAIPlayerLandPositionDepandHitMethod(TennisFlyPattern hitMethod, Vec3 tennisVelocity) {
    const Vec2 target = chooseTarget(hitMethod, tennisVelocity);
    // The target's y is a court z. Topspin adds 0.5 after the zone was applied, so a target at z 8
    // lands at 8.5, and a point near the far edge can pass it.
    return {target.x, Space::middleSecondBottom.y, target.y + (hitMethod == HIT_TOPSPIN ? 0.5f : 0)};
}

Vec2 AIPlayerDifficulty::chooseTarget(TennisFlyPattern hitMethod, Vec3 tennisVelocity) {
    // Drawn even when a later line overrides it, so the sequence of draws advances with each
    // target chosen.
    int placing = whichSideCurrent.draw(habits::whichSide[AIDifficulty - 1]);
    if (playerStandsWide()) placing = habits::kOpenCourt;
    // A slice leaves before the out decision, so it changes neither the out counters nor
    // lastOutState.
    if (hitMethod == HIT_BACKSPIN && opponentSide.hitMethod != HitMethod::VOLLEY) return dropShotZone().randomPoint();

    const bool returnsServe = TennisState::isOrJustWas(TennisState::TENNIS_STATE_PLAYER_HAS_SERVE);
    if (returnsServe) placing = pickFrom(habits::whichSideForServe);
    // A return of serve has its own source of errors and leaves the rally counters alone.
    const bool out = returnsServe ? serveReturnOuts_.drawOut() : decideRallyOut(glm::length(tennisVelocity));
    lastOutState = out && !lastOutState;  // never twice running
    if (lastOutState) return errorZone().randomPoint();

    if (returnsServe) return returnZone(placing).randomPoint();
    return depthBandOf(rallyZone(placing), chooseDepthBand(), sumLandAreaDifficulty).randomPoint();
}

int AIPlayerDifficulty::chooseDepthBand() {
    const int band = pickFrom(playsBackhand() ? habits::landArea_backhand[currentBackhandNum]
                                              : habits::landArea_forehand[currentForehandNum]);
    const bool outOfTheAir = isBlockOrVolley(opponentSide.hitMethod) || isSmash(opponentSide.hitMethod);
    // Balls taken out of the air keep to bands 1 and 2: a drawn 0 becomes 1 and a 3 becomes 2.
    return outOfTheAir ? std::clamp(band, 1, 2) : band;
}

bool AIPlayerDifficulty::decideRallyOut(float ballSpeed) {
    // The first band whose limit is exceeded wins, so the bands must run from fastest to slowest.
    // The last one is never tested and catches the rest: with limits 30, 20 and a last band, speed
    // 25 takes the second and 15 the last.
    const auto band = std::find_if(rallyOuts_.begin(), rallyOuts_.end() - 1,
                                   [ballSpeed](const SpeedBand& candidate) { return ballSpeed > candidate.above; });
    ++hitCount_sum;
    if (!band->rate.drawOut()) {
        ++notOutContinueCount_sum;
        // Cleared before a long rally can force an error, so a forced one counts as the first of a
        // streak and passes the streak limit.
        outContinueCount_sum = 0;
        if (!longRallyForcesOut()) return false;
    }
    ++outCount_sum;
    ++outContinueCount_sum;
    notOutContinueCount_sum = 0;
    return passesStreakLimit();
}

bool AIPlayerDifficulty::longRallyForcesOut() {
    const int strokes = notOutContinueCount_sum;
    if (strokes <= 6) return false;
    // The count already includes the current stroke. With p_theoratical_sum at 0.05 the limit is
    // 0.05 at 7 strokes, 0.10 at 8 and 9, and 0.15 from 10 on.
    const float fatigue = strokes == 7 ? 1 : strokes <= 9 ? 2 : 3;
    return drawPercent() < fatigue * p_theoratical_sum;
}

bool AIPlayerDifficulty::passesStreakLimit() {
    // A first out passes, a second is cancelled when the draw is below 0.5, and a third is always
    // cancelled. Cancelling restarts the streak, but outCount_sum has already counted the stroke.
    const bool cancelled = outContinueCount_sum > 2 || (outContinueCount_sum == 2 && drawPercent() < 0.5f);
    if (cancelled) outContinueCount_sum = 0;
    return !cancelled;
}

}  // namespace tennis
