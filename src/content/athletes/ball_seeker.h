#pragma once

#include <vector>

#include "content/athletes/strokes.h"
#include "engine/animation/clip_player.h"

namespace tennis {

// A stroke's clips meet the ball at one fixed place, and the real ball is seldom there: mostly it is lower. While such
// a clip plays, this bends the knees and moves the racket so that the strings find the ball. It is only for the eye.
class BallSeeker : public Component {
public:
    BallSeeker(ClipPlayer& clips, const Rig& rig, std::vector<FittedStroke> strokes);

    void onLateUpdate() override;

private:
    void adapt(const FittedStroke& stroke, float swingTime, float speed);
    void watchBall(const FittedStroke& stroke, float secondsToContact);
    void addToBones(const SolvedPose& from, const SolvedPose& to) const;

    Handle<ClipPlayer> clips_;
    const Rig& rig_;
    std::vector<FittedStroke> strokes_;
    Vec3 stretch_;  // from where the clip meets the ball to where the ball will be, in the figure's space
};

}  // namespace tennis
