#pragma once

#include "core/game_data.h"
#include "engine/base/math.h"
#include "match/physics/stroke_kinds.h"

namespace tennis {

// The shares of the ball's speed that a bounce takes away.
struct Braking {
    float alongZ;
    float alongX;
};

struct SurfaceBraking {
    float topspinSubRadio, topspinSubRadioX;
    float zhengpaiSubRadio, zhengpaiSubRadioX;
    float backspinSubRadio, backspinSubRadioX;
    float serveSubRadio, serveSubRadioX;  // also for taps

    constexpr Braking of(TennisFlyPattern pattern) const {
        switch (pattern) {
            case TennisFlyPattern::HIT_TOPSPIN: return {topspinSubRadio, topspinSubRadioX};
            case TennisFlyPattern::HIT_ZHENGPAI: return {zhengpaiSubRadio, zhengpaiSubRadioX};
            case TennisFlyPattern::HIT_BACKSPIN: return {backspinSubRadio, backspinSubRadioX};
            default: return {serveSubRadio, serveSubRadioX};
        }
    }
};

inline constexpr SurfaceBraking kHardCourtBraking{0.35f, 0.2f, 0.45f, 0.3f, 0.7f, 0.4f, 0.1f, 0.1f};

// What the ground judge, GroundCollisionPlane001, remembers between contacts.
struct BounceState {
    static inline SurfaceBraking braking = kHardCourtBraking;
    static inline bool collisionEnbale = true;  // contacts count only from the toss to the end of the point
    static inline bool isServeFail = false;     // the coming serve repeats one, so the score is not called again
    static inline Vec3 collisionPoint{0};
    static inline Vec3 collisionTennisVelocity{0};            // just after the last good bounce, before its braking
    static inline int& tranningNum = GameData::trainingStep;  // bounces on the player's half during the training
};

}  // namespace tennis
