#pragma once

#include "content/athletes/motion.h"
#include "match/players/side.h"
#include "match/players/stroke_table.h"

namespace tennis {

// A stroke as one character plays it. A mover starts the READY so that it would end at contact, and fades into the HIT
// moments before. Both clips are therefore cut from one swing: they agree wherever they overlap, and the racket meets
// the ball however far the fade has come.
struct FittedStroke {
    // The movers time themselves by the lengths of the clips, so a change to one changes how the game plays.
    static constexpr float kReadyLength = 0.4f;

    Stroke clips;
    float hitLength;
    Vec3 ball;                                    // at contact, in the figure's space
    std::function<Attitude(float time)> swingAt;  // in seconds from contact

    float contactInHit() const { return hitLength * clips.contactFraction; }
};

std::vector<FittedStroke> fitStrokes(const SideTuning& side);

// The READY and the HIT of each.
std::vector<Motion> strokeMotions(const std::vector<FittedStroke>& strokes);

}  // namespace tennis
