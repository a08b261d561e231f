#pragma once

#include "engine/scene/component.h"

namespace tennis {

class GUIText;
class GUITexture;

// Plays the short effects of the in-match display.
class UI_Animation_Controller : public Component {
public:
    enum class animationObject {
        BigScoresBackground_front,
        BreakPoint_font,
        SpeedUI_font,
        Hit_good_front,
        Hit_early_front,
        Hit_late_front,
        Topspin_show,
        Backspin_show,
    };

    Handle<GUITexture> bigScoresBackground, breakPoint, speedUI, hitGood, hitEarly, hitLate, Topspin, Backspin;
    Handle<GUIText> breakPointText, speedServe;
    Handle<Object> objectMiddleText;

    // Seconds of game time, measured from the clips.
    float hitOccasionTime = 1;
    float middleShowTime = 1;
    float topspinShowTime = 1;

    void Play(animationObject effect);
    void StopAnimation(animationObject effect);
    void StopAllAnimation();

    void onStart() override;
};

}  // namespace tennis
