/*
 * Describes what a player does without leaving the spot: two ready idles, two celebrations and a
 * relaxed stand. The idles and the stand are computed from sines of the time and loop. The
 * celebrations are lists of keyed attitudes that begin and end in the ready stance, so that they
 * join on to it. Nothing is solved here: the motions are returned as functions of time, which
 * solveMotion samples for a rig.
 */
#include "content/athletes/stances.h"

namespace tennis {
namespace {

// Rocks from foot to foot on springy knees: one rock to each side and four dips in a cycle.
Motion idle(std::string name, float length, float rock, float dip) {
    const auto attitudeAt = [=](float time) {
        // One turn over the length. The sines below take whole multiples of this angle, so the
        // last frame matches the first; a multiple such as 1.5 would make the loop jump. Times
        // before zero work too, which the lead-in for hair and skirt needs.
        const float angle = 2 * kPi * time / length;
        const float side = std::sin(angle);
        const float spring = std::sin(4 * angle);
        Attitude attitude = kReadyStance;
        Trunk& trunk = attitude.body.trunk;
        trunk.pelvis += Vec3(rock * side, dip * spring, 0);
        trunk.lean += 1.5f * std::sin(2 * angle);
        trunk.hipTurn = 4 * side;
        // The chest follows the hips half a radian late, about 0.2 s in a cycle of 2.6 s, so the
        // trunk doesn't turn as one block.
        trunk.chestTurn = 5 * std::sin(angle - 0.5f);
        trunk.tilt = -3 * side;
        // The heel on the side that the pelvis moves to goes down and the other comes up. With
        // side at 1, spring is 0, and the right heel is 6 degrees below its stance and the left 6
        // above.
        attitude.body.rightFoot.heel += 4 * spring - 6 * side;
        attitude.body.leftFoot.heel += 4 * spring + 6 * side;
        // The hand trails the knees' spring by 1.2 radians of the quick wave, as if the racket's
        // weight held it back.
        attitude.arms.right.grip.y += 0.012f * std::sin(4 * angle - 1.2f);
        attitude.arms.right.shaft.x += 0.07f * std::sin(angle - 1);
        return attitude;
    };
    return {.name = std::move(name), .length = length, .wrap = WrapMode::Loop, .attitudeAt = attitudeAt};
}

// The trunk replaces the stance's trunk outright, after the shift, so its pelvis height counts
// from the court and has to include any lift. At the top of the leap, a height of 0.5 goes with a
// pelvis at 1.58, which leaves 1.08 between them.
Body onTheSpot(Trunk trunk, float heel = 0, float height = 0) {
    Body body = shifted(kReadyStance.body, {0, height, 0});
    body.trunk = trunk;
    body.rightFoot.heel = body.leftFoot.heel = heel;
    return body;
}

// The racket is thrust at the sky, pulled down hard, and thrust up again.
Motion fistPump() {
    const Attitude raised{onTheSpot({{0.03, 1.1, -0.02}, -5, 4, 6, 10, {-16, 12}}, 14),
                          {{{0.46, 0.72, 0.14}, {0.1, 0.95, -0.2}, {-0.6, 0.2, 0.8}, {1, -0.4, 0.3}},
                           {{-0.38, -0.46, 0.06}, {-0.6, 0, -1}}}};
    const Attitude pulled{onTheSpot({{0, 0.96, -0.08}, 16, -4, -10, -5, {8, 8}}),
                          {{{0.44, -0.04, 0.3}, {0.15, 0.98, 0}, {-0.7, 0.1, 0.7}, {0.6, -1, -0.2}},
                           {{-0.36, -0.34, 0.24}, {-0.7, -0.5, -0.8}}}};
    // The second pull has two equal keys, which keep it for 0.16 s before the arm relaxes into the
    // stance.
    return {.name = "Win",
            .length = 1.65f,
            .attitudeAt = keyed({{0, kReadyStance},
                                 {0.34, raised},
                                 {0.56, pulled},
                                 {0.84, raised},
                                 {1.04, pulled},
                                 {1.2, pulled},
                                 {1.65, kReadyStance}}),
            .endsInStance = true};
}

// A leap with both arms flung up. They stay there, since the result panel stops the clock on that picture.
Motion leapOfJoy() {
    constexpr Arms kGathered{{{0.34, -0.5, 0.2}, {0.1, 0.2, 1}, {-1, 0, 0.1}, {0.6, -0.2, -1}},
                             {{-0.32, -0.46, 0.2}, {-0.6, -0.2, -1}}};
    constexpr Arms kRising{{{0.42, 0.05, 0.45}, {0.1, 0.9, 0.4}, {-1, 0, 0.2}, {0.8, -1, 0}},
                           {{-0.4, 0.05, 0.4}, {-0.8, -1, 0}}};
    constexpr Arms kAloft{{{0.6, 0.66, 0.02}, {0.32, 0.92, -0.22}, {-0.5, 0.3, 0.8}, {1, -0.3, 0.5}},
                          {{-0.6, 0.63, 0.02}, {-1, -0.3, 0.5}}};
    constexpr Arms kFlexed{{{0.66, 0.52, 0.12}, {0.2, 0.95, -0.2}, {-0.8, 0, 0.5}, {1, -0.7, 0.3}},
                           {{-0.62, 0.46, 0.12}, {-1, -0.7, 0.3}}};
    // Used for two keys, so that the figure holds still from 1.36 to 1.8 s.
    const Attitude triumphant{onTheSpot({{0, 1.09, 0}, -8, 0, 0, 0, {-16, 0}}, 6), kAloft};
    // Crouch, push off from the toes, fly, land, and sink to take up the shock. Only the key at
    // 0.62 s lifts the feet; its neighbours at 0.36 and 0.88 s have them on the court, so rise and
    // fall take 0.26 s each.
    return {.name = "WinScores",
            .length = 2.4f,
            .attitudeAt = keyed({{0, kReadyStance},
                                 {0.2, {onTheSpot({{0, 0.84, -0.14}, 30, 0, 0, 0, {10, 0}}), kGathered}},
                                 {0.36, {onTheSpot({{0, 1.16, -0.02}, 6, 0, 0, 0, {-8, 0}}, 40), kRising}},
                                 {0.62, {onTheSpot({{0, 1.58, 0.04}, -10, 0, 0, 0, {-20, 0}}, 55, 0.5f), kAloft}},
                                 {0.88, {onTheSpot({{0, 1.14, 0}, -2, 0, 0, 0, {-10, 0}}, 30), kAloft}},
                                 {1.04, {onTheSpot({{0, 0.93, -0.08}, 12, 0, 0, 0, {0, 0}}), kFlexed}},
                                 {1.36, triumphant},
                                 {1.8, triumphant},
                                 {2.1, {onTheSpot({{0, 1.04, -0.06}, 10, 0, 0, 0, {0, 0}}, 6), kRising}},
                                 {2.4, kReadyStance}}),
            .endsInStance = true};
}

}  // namespace

std::vector<Motion> stanceMotions() {
    // The first idle rocks wider and slower, with a shallow dip every 0.65 s; the second dips
    // deeper, every 0.55 s.
    return {idle("WaitMan", 2.6f, 0.07f, 0.012f), idle("idle", 2.2f, 0.05f, 0.018f), fistPump(), leapOfJoy()};
}

Motion standingMotion() {
    constexpr float kLength = 4;
    // The feet are constants and the trunk moves over them. The head's second angle follows the
    // cosine, so it is widest when the breath is half way, and the two don't peak together.
    const auto attitudeAt = [](float time) {
        const float angle = 2 * kPi * time / kLength;
        const float breath = std::sin(angle);
        return Attitude{.body{{{0.03, 1.125, 0}, -1 - breath, 8, -3, -2, {1 - breath, 5 * std::cos(angle)}},
                              {{0.15, 0, 0.14}, 0, 12},
                              {{-0.24, 0, 0.24}, 0, -22}},
                        .arms{{{0.3, -0.66, 0.16}, {-0.5, -0.6, 0.62}, {-0.7, 0.1, -0.6}, {0.4, 0, -1}},
                              {{-0.28, -0.43, 0.08}, {-1, 0, -0.5}}}};
    };
    return {.name = "Stand", .length = kLength, .wrap = WrapMode::Loop, .attitudeAt = attitudeAt};
}

}  // namespace tennis
