/*
 * Turns clip lengths into stroke and serve durations at start, dividing each by its playback
 * speed.
 */
#include "match/players/player_animation_control.h"

#include <algorithm>

#include "engine/animation/clip_player.h"

namespace tennis {

void PlayerAnimationControl::onStart() {
    // Results keep the order of kStrokes, so strokeIndex fits both arrays.
    std::ranges::transform(kStrokes, strokeTimings.begin(), [this](const Stroke& stroke) {
        const float hitTime = clips().state(stroke.hitClip).length() / stroke.speed;
        return StrokeTiming{.ToReadyTime = clips().state(stroke.readyClip).length() / stroke.speed,
                            .SumTime = hitTime,
                            .ReachHitTime = hitTime * stroke.contactFraction,
                            .AfterHitTime = hitTime * (1 - stroke.contactFraction)};
    });
    // With 3.5 s of playing time, contact at 10/35 gives 1 s up and 2.5 s down.
    playHitTennisTime = clips().state("hitTennis").length() / serveSpeed;
    jumpTime = playHitTennisTime * kServeContactFraction;
    loadTime = playHitTennisTime - jumpTime;
}

}  // namespace tennis
