#pragma once

#include "engine/base/math.h"
#include "match/flow/seam.h"

namespace tennis {

// The score board, messages and badges over the court. There is none in the training match.
class MatchDisplay : public Seam<MatchDisplay> {
public:
    enum class middleGUITextState { NULL_, ACE, DOUBLE, FAULT, DEUCE, SCORES, OUT, ADVANTAGE, SET, TIEBREAK };
    enum class break_point {
        ONE_BREAK_POINT,
        TWO_BREAK_POINT,
        ONE_SET_POINT,
        TWO_SET_POINT,
        ONE_MATCH_POINT,
        TWO_MATCH_POINT,
    };
    enum class HitOccasion { EARLY, GOOD, LATE };

    static inline HitOccasion hit_occasion = HitOccasion::EARLY;  // the badge that ShowHitOccasion shows
    static inline Rect rectPause;                                 // pixels; a touch that begins here never tosses

    // These do nothing without a display.
    static void announce(middleGUITextState message) {
        if (current()) current()->ShowMiddle(message);
    }
    static void rateTiming(HitOccasion occasion) {
        hit_occasion = occasion;
        if (current()) current()->ShowHitOccasion();
    }

    virtual void ShowVSscores() = 0;
    virtual void ChangeServeGUIPlace() = 0;
    virtual void ShowMiddle(middleGUITextState state) = 0;
    virtual void ShowBreakPoint(break_point kind) = 0;
    virtual void ShowTennisSpeed() = 0;  // BallState::currentTennisSpeed
    virtual void ShowHitOccasion() = 0;
    virtual void ShowBackspinOrTopspin(bool topspin) = 0;

protected:
    ~MatchDisplay() = default;
};

}  // namespace tennis
