/*
 * Holds the measurements of the court and the positions, heights and target rectangles that both
 * sides play by, together with queries that classify a point or judge a landing. Apart from the
 * table of hitting heights, the numbers are compile-time constants, and several are derived from
 * others so that they move together. The queries turn these lines into zones; the out tests also
 * read the serve place and the tennis state.
 */
#pragma once

#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// The court, in metres. "Top" is the opponent's half at smaller z, "bottom" the player's, and "left" is larger x.
class TennisSpace {
public:
    // The order is part of the contract, because getPositionAtDestination uses the value as a
    // table index. SERVER_1 to PLACE_10 have bounds. PLACE_11 and PLACE_12 lie outside the doubles
    // sidelines, and PLACE_13 and PLACE_14 are behind a baseline but exactly on a dividing line.
    // getTennisPostion does not return the last three.
    enum class severPosition {
        SERVER_1,
        SERVER_2,
        SERVER_3,
        SERVER_4,
        PLACE_1,
        PLACE_2,
        PLACE_3,
        PLACE_4,
        PLACE_5,
        PLACE_6,
        PLACE_7,
        PLACE_8,
        PLACE_9,
        PLACE_10,
        PLACE_11,
        PLACE_12,
        PLACE_13,
        PLACE_14,
        PLACE_123,
        PLACE_456,
        PLACE_NULL,
    };
    using PlayerStandPosition = StandArea;
    using AIPlayerStandPosition = StandArea;

    // One height per kind of stroke; in the values below topspin passes highest and zhengpai
    // lowest.
    struct bestHitHigh {
        float backspinHigh;
        float zhengpaiHigh;
        float topspinHigh;
    };

    // Heights in metres. Where a group has a lowest, a best and a largest or highest value, they
    // must stay in that order, as 0.4, 0.82 and 1.7 do for the volley.
    struct hitTennisHigh {
        float serveLowestHigh;
        float serveHitNetLowestHigh;
        float highPressureLowest;
        float highPressurePassNetHigh;
        float highPressureBestHitHigh;
        float highPressureLowLowestHigh;
        float highPressureLowBestHitHigh;
        float highPressureLowLargestHigh;
        float afterLandBestHitHigh;  // set for each surface
        float afterLandForServe;
        float volleyBestHitHigh;
        float volleyLowestHigh;
        float volleyLargestHigh;
        float lowestBlockHigh;
        float bestBlockHigh;
        float highestBlockHigh;
    };

    // The opponent's baseline.
    static constexpr Vec3 leftTop{6.011088f, 0, 1.958544f};
    static constexpr Vec3 secondLeftTop{4.730587f, 0, 1.958544f};
    static constexpr Vec3 middleTop{0.5705421f, 0, 1.958544f};
    static constexpr Vec3 secondRightTop{-3.58779f, 0, 1.958544f};
    static constexpr Vec3 rightTop{-4.870252f, 0, 1.958544f};
    // The opponent's service line.
    static constexpr Vec3 leftSecondTop{4.730587f, 0, 7.443431f};
    static constexpr Vec3 middleSecondTop{0.5705421f, 0, 7.443431f};
    static constexpr Vec3 rightSecondTop{-3.58779f, 0, 7.443431f};
    // Under the net.
    static constexpr Vec3 leftMiddle{6.011088f, 0, 13.77915f};
    static constexpr Vec3 middleMiddle{0.5705421f, 0, 13.77915f};
    static constexpr Vec3 rightMiddle{-4.870252f, 0, 13.77915f};
    // The player's service line.
    static constexpr Vec3 leftSecondBottom{4.730587f, 0, 20.14277f};
    static constexpr Vec3 middleSecondBottom{0.5705421f, 0, 20.14277f};
    static constexpr Vec3 rightSecondBottom{-3.58779f, 0, 20.14277f};
    // The player's baseline.
    static constexpr Vec3 leftBottom{6.011088f, 0, 25.62821f};
    static constexpr Vec3 secondLeftBottom{4.730587f, 0, 25.62821f};
    static constexpr Vec3 middleBottom{0.5705421f, 0, 25.62821f};
    static constexpr Vec3 secondRightBottom{-3.58779f, 0, 25.62821f};
    static constexpr Vec3 rightBottom{-4.870252f, 0, 25.62821f};

    // Everything that separates the two halves, including the mirrored limits below, follows from
    // this value, so moving the net means changing middleMiddle.
    static constexpr float kNetZ = middleMiddle.z;
    static constexpr float kCentreX = middleMiddle.x;

    // The three net heights are ordered: netHighLowest 1.016, netHigh 1.07, netHighest 1.209.
    static constexpr float netHigh = 1.07f;
    static constexpr float netHighLowest = 1.016194f;
    static constexpr float netHighest = 1.208778f;
    static constexpr float lengthBetweenHighAndLow = 4.937127f;  // from the centre line to where the sag ends
    static constexpr bestHitHigh bestHitTimePassNetHigh{
        .backspinHigh = 1.245165f, .zhengpaiHigh = 1.115762f, .topspinHigh = 1.445165f};

    // Unlike its neighbours this is writable and shared by the whole program, so a value changed
    // for one match stays until it is set again.
    static inline hitTennisHigh game_hit_fail_high{
        .serveLowestHigh = 2.2f,
        .serveHitNetLowestHigh = 1.6f,
        .highPressureLowest = 2.65f,
        .highPressurePassNetHigh = 3.1f,
        .highPressureBestHitHigh = 2.9f,
        .highPressureLowLowestHigh = 1.98f,
        .highPressureLowBestHitHigh = 2.55f,
        .highPressureLowLargestHigh = 2.7f,
        .afterLandBestHitHigh = 1.1f,
        .afterLandForServe = 1.3f,
        .volleyBestHitHigh = 0.8219905f,
        .volleyLowestHigh = 0.4f,
        .volleyLargestHigh = 1.7f,
        .lowestBlockHigh = 0.7f,
        .bestBlockHigh = 1.41f,
        .highestBlockHigh = 2,
    };

    // Limits along the court. The opponent's are the player's, mirrored in the net.
    static constexpr float ZlargePosition = 27.91298f;
    static constexpr float ZlowPosition = 0;
    // The player's limits fall from the back of the court towards the net; after mirroring, the
    // opponent's rise towards it, so comparisons for the opponent have to be turned round.
    static constexpr float closetHitZPosition_player = 15;
    static constexpr float playerRunToBottomZ = 27.79925f;
    static constexpr float playerAfterLandZ = 25.60434f;
    static constexpr float playerAfterLandOrVolleyZ1 = 23.77301f;
    static constexpr float playerAfterLandOrVolleyZ2 = 21.81519f;
    static constexpr float playerVolleyZ = 18.32292f;
    // Mirroring is 2 * 13.77915 - z, so the player's 15 becomes 12.5583; both are 1.22 m from the
    // net.
    static constexpr float closetHitZPosition_AIplayer = 2 * kNetZ - closetHitZPosition_player;
    // Comes to -0.24, which is valid: it lies about 2.2 m behind the opponent's baseline at 1.96.
    static constexpr float AIRunToBottomZ = 2 * kNetZ - playerRunToBottomZ;
    static constexpr float AIplayerAfterLandZ = 2 * kNetZ - playerAfterLandZ;
    static constexpr float AIplayerAfterLandOrVolleyZ1 = 2 * kNetZ - playerAfterLandOrVolleyZ1;
    static constexpr float AIplayerAfterLandOrVolleyZ2 = 2 * kNetZ - playerAfterLandOrVolleyZ2;
    static constexpr float AIplayerVolleyZ = 2 * kNetZ - playerVolleyZ;

    // Across the court: the central aiming band, the widest blocks, and where the recovery runs go.
    static constexpr float secondArea = 1.519857f;
    // With secondArea this encloses a band from -0.32 to 1.52, roughly centred on the centre line
    // at 0.57.
    static constexpr float thirdArea = -0.3200862f;
    static constexpr float inCourtXMin = -2.909302f;
    // Gives the left side the same inset from the singles line as the right: -2.909 is 0.678
    // inside -3.588, so the maximum is 4.731 - 0.678 = 4.052.
    static constexpr float inCourtXMax = leftSecondTop.x - (inCourtXMin - rightSecondTop.x);
    static constexpr float leftRunToPosition = 1.053103f;
    static constexpr float leftFirstPosition = 1.796309f;
    static constexpr float rightRunToPosition = 0.13769493f;
    static constexpr float rightFirstPosition = -0.6450014f;
    static constexpr float toRunNotMove = 1;  // the longest side step that keeps facing the net

    static constexpr Vec3 AIPlayerBottomPosition{0, 0, 0.7373009f};
    // The resting positions are set by hand and not mirrored: the opponent waits 1.47 m from the
    // net, the player 1.22 m.
    static constexpr Vec3 AIPlayerCloseNetPosition{0.1196858f, 0, 12.3132f};
    static constexpr Vec3 PlayerCloseNetPosition{0.7676985f, 0, 15};
    static constexpr Vec3 PlayerBottomPosition{0.5904245f, 0, 26.28241f};

    // Numbered like the serve places: the opponent serves at 1 and 2, the player at 3 and 4.
    static constexpr Vec3 PlayerServePosition1{-1.498449f, 0, 26.62288f};
    // A serve place is read as a pair across the two tables. At place 1 the opponent serves from x
    // 1.57, just left of the centre, while the player waits diagonally opposite at x -1.50. All
    // the player's positions are about 1 m behind the baseline.
    static constexpr Vec3 PlayerServePosition2{2.66013f, 0, 26.62288f};
    static constexpr Vec3 PlayerServePosition3{1.57f, 0, 26.62288f};
    static constexpr Vec3 PlayerServePosition4{-0.42f, 0, 26.62288f};
    static constexpr Vec3 AIPlayerServePosition1{1.57f, 0, 0.921953f};
    static constexpr Vec3 AIPlayerServePosition2{-0.42f, 0, 0.921953f};
    static constexpr Vec3 AIPlayerServePosition3{-1.683702f, 0, 0.921953f};
    static constexpr Vec3 AIPlayerServePosition4{2.662339f, 0, 0.921953f};

    // Opposite corners, as (x, z), of the rectangles that the opponent aims at: returns of serve,
    static constexpr Vec2 forHitPlayerServeTop2{2.27388f, 22.8013f};
    // The three return rectangles share edges at x 2.27388 and -1.105251, so together they cover
    // one strip without gaps. Its depth, z 22.8 to 24.35, lies between the service line and the
    // baseline.
    static constexpr Vec2 forHitPlayerServeBottom2{3.542859f, 24.3486f};
    static constexpr Vec2 forHitPlayerServeTop3{-1.105251f, 22.8049f};
    static constexpr Vec2 forHitPlayerServeBottom3{2.27388f, 24.3486f};
    static constexpr Vec2 forHitPlayerServeTop4{-2.51f, 22.8013f};
    static constexpr Vec2 forHitPlayerServeBottom4{-1.105251f, 24.3486f};
    // drop shots,
    static constexpr Vec2 leftTop11{-3.320549f, 17.31239f};
    // The deep edge, z 19.36, stays short of the service line at 20.14, which keeps the target in
    // the front of the court.
    static constexpr Vec2 rightButtom12{4.466203f, 19.35686f};
    // rally strokes,
    static constexpr Vec2 leftTop2{3.37244f, 19.50294f};
    // These also form one strip, split at x 3.37244 and -2.162635 into a left, a middle and a
    // right part.
    static constexpr Vec2 rightButtom2{4.405673f, 24.97443f};
    static constexpr Vec2 leftTop3{-2.162635f, 19.50294f};
    static constexpr Vec2 rightButtom3{3.37244f, 24.97443f};
    static constexpr Vec2 leftTop4{-3.277585f, 19.50294f};
    static constexpr Vec2 rightButtom4{-2.162635f, 24.97443f};
    // and its errors.
    static constexpr Vec2 outLeftTop2{4.873643f, 21.781f};
    // The error rectangles must clear the margin that the out test allows, or a planned error
    // would be called good. Here x starts at 4.874, past 4.731 + 0.11 = 4.841; the middle one
    // starts at z 25.90, past 25.748, and the right one ends at x -3.858, past -3.698.
    static constexpr Vec2 outRightButtom2{5.050208f, 25.7f};
    static constexpr Vec2 outLeftTop3{4.602546f, 25.9024f};
    static constexpr Vec2 outRightButtom3{-1.973975f, 26.15f};
    static constexpr Vec2 outLeftTop4{-3.95f, 21.781f};
    static constexpr Vec2 outRightButtom4{-3.8581f, 25.7f};

    static StandArea& playerCurrentStandPosition;
    static StandArea& AIplayerCurrentStandPosition;

    // Expects a position on the ground plane: y plays no part, and each x and z falls into some
    // zone.
    static severPosition getTennisPostion(Vec3 playerPosition);
    // A random point of the zone; the zero vector when `n` is not 0 or the zone has no bounds.
    static Vec3 getPositionAtDestination(severPosition destation, int n);

    static bool ifPlayerOrAIPlayerServeOut(Vec3 landPosition);
    // Depends on TennisState::currentState, so ask before a landing changes that state.
    static bool ifPlayerOrAIPlayerHitOut(Vec3 landPosition);
    static bool ifTennisLandTooOut(Vec3 landPosition);  // so far out that nobody would play it
};

}  // namespace tennis
