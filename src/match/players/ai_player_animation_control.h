/*
 * Gives the opponent's animation its own names by binding the shared clip control to opponentSide;
 * the static members are references, so using them reads and writes that side's state directly.
 */
#pragma once

#include "match/players/clip_control.h"

namespace tennis {

class AIPlayerAnimationControl : public ClipControl {
public:
    static inline bool& animationTrigger = opponentSide.animationTrigger;
    static inline AnimationState& currentAIState = opponentSide.animation;

    AIPlayerAnimationControl() : ClipControl(opponentSide) {}
};

class AIPlayerAnimationController {
public:
    static inline Handle<ClipControl>& AIAnCtrl = opponentSide.clipControl;

    static void PlayAIAnimation(AIPlayerAnimationState state) { ClipControl::playOn(opponentSide, state); }
    static void StopAllAIAnimation() { ClipControl::stopAllOf(opponentSide); }
};

}  // namespace tennis
