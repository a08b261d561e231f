/*
 * Plays and stops the clips of the messages, banners and hit badges, each on the clip player of
 * the object it moves. Messages and banners run one clip on the text and one on the background,
 * while a badge runs a single clip. At the start the clip lengths are measured into public times,
 * so that a caller can keep an effect up for as long as it plays.
 */
#include "screens/match/ui_animation_controller.h"

#include "engine/animation/clip_player.h"
#include "engine/scene/object.h"
#include "ui_toolkit/gui_text.h"
#include "ui_toolkit/gui_texture.h"

namespace tennis {
namespace {

using enum UI_Animation_Controller::animationObject;

constexpr std::string_view kMessageClip = "BigScoreBackgroundAni";
constexpr std::string_view kBadgeClip = "TopSpinAndBackSpin";

ClipPlayer& clipsOf(const GUIItem& item) {
    return item.object().require<ClipPlayer>();
}

void fadeInto(ClipPlayer& clips, std::string_view name) {
    // The speed belongs to the clip's state, so it is set again before each fade in case it was
    // changed.
    clips.state(name).speed = 1;
    clips.crossFade(name, 0.1f);
}

void playBanner(const GUIText& text, const GUITexture& background) {
    fadeInto(clipsOf(text), "GUITextMove");
    fadeInto(clipsOf(background), "BreakPointTexture");
}

}  // namespace

void UI_Animation_Controller::onStart() {
    // The late badge is measured for all the badges, as they play a clip of the same name. Until
    // this runs, the times keep their default of 1.
    hitOccasionTime = topspinShowTime = clipsOf(*hitLate).state(kBadgeClip).length();
    middleShowTime = clipsOf(*bigScoresBackground).state(kMessageClip).length();
}

void UI_Animation_Controller::Play(animationObject effect) {
    switch (effect) {
        case BigScoresBackground_front:
            clipsOf(*bigScoresBackground).state(kMessageClip).speed = 1;
            // The background's clip is queued while the text's is cross-faded, so the two need not
            // start together when messages follow each other quickly.
            clipsOf(*bigScoresBackground).playQueued(kMessageClip);
            return fadeInto(objectMiddleText->require<ClipPlayer>(), "BigScoreAni");
        case BreakPoint_font: return playBanner(*breakPointText, *breakPoint);
        case SpeedUI_font: return playBanner(*speedServe, *speedUI);
        case Hit_good_front: return fadeInto(clipsOf(*hitGood), kBadgeClip);
        case Hit_early_front: return fadeInto(clipsOf(*hitEarly), kBadgeClip);
        case Hit_late_front: return fadeInto(clipsOf(*hitLate), kBadgeClip);
        case Topspin_show: return fadeInto(clipsOf(*Topspin), kBadgeClip);
        case Backspin_show: return fadeInto(clipsOf(*Backspin), kBadgeClip);
    }
}

// Hit and spin badges have no branch here, so a request to stop one does nothing. For a message
// only the background's clip is stopped.
void UI_Animation_Controller::StopAnimation(animationObject effect) {
    if (effect == SpeedUI_font) {
        clipsOf(*speedUI).stop();
        clipsOf(*speedServe).stop();
    } else if (effect == BreakPoint_font) {
        clipsOf(*breakPoint).stop();
        clipsOf(*breakPointText).stop();
    } else if (effect == BigScoresBackground_front) {
        clipsOf(*bigScoresBackground).stop();
    }
}

// Covers the three backgrounds only; the clips on the texts and badges are not touched.
void UI_Animation_Controller::StopAllAnimation() {
    for (const auto& background : {bigScoresBackground, breakPoint, speedUI})
        clipsOf(*background).stop();
}

}  // namespace tennis
