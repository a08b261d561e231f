/*
 * Loops the tap hint's finger and ring clips, each on its own object and blended in briefly; the
 * finger-move values of the enum start nothing here.
 */
#include "screens/match/tranning_ani.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

void loopClip(Object& target, std::string_view name) {
    auto& clips = target.require<ClipPlayer>();
    clips.state(name).wrap = WrapMode::Loop;
    clips.crossFade(name, 0.1f);
}

}  // namespace

void Tranning_Ani::PlayAnimation(TranningAni animation) {
    if (animation == TranningAni::FingerTouch) loopClip(*objectTouch, AniName[1]);
    if (animation == TranningAni::FingerRingAni) loopClip(*objectRing, AniName[2]);
}

}  // namespace tennis
