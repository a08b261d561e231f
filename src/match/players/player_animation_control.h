/*
 * Binds the shared clip logic to playerSide, through a component and a static forwarder.
 */
#pragma once

#include "match/players/clip_control.h"
#include "match/players/clip_timing.h"

namespace tennis {

// Plays the player's clips, and measures them for both characters.
class PlayerAnimationControl : public ClipControl, public ClipTiming {
public:
    // These are references, so writing through them changes playerSide itself.
    static inline bool& animationTrigger = playerSide.animationTrigger;
    static inline AnimationState& currentPlayerState = playerSide.animation;

    PlayerAnimationControl() : ClipControl(playerSide) {}

    void onStart() override;
};

// Lets code without a component at hand start or stop the player's clips.
class PlayerAnimationController {
public:
    static inline Handle<ClipControl>& playerAnCtrl = playerSide.clipControl;

    static void PlayPlayerAnimation(PlayerAnimationState state) { ClipControl::playOn(playerSide, state); }
    static void StopAllPlayerAnimation() { ClipControl::stopAllOf(playerSide); }
};

}  // namespace tennis
