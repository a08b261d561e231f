#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;
struct Touch;

// How a list follows a finger: a drag moves it, a quick swipe throws it, and when either ends it glides to a rest.
// Speeds are viewport units of the list's camera per second, along the list's one axis.
class DragList : public Component {
public:
    static constexpr float kDeceleration = 2;

    Handle<Camera> setCam;  // its viewport is the touch area
    float runSlow = 0;      // the speed of a glide
    float runspeed = 0;
    float accSpeed = 0;  // the throw
    float acc = kDeceleration;
    float accTime = 0;
    float accCurrentTime = 0;
    bool beginUniformRunTrigger = false;  // gliding
    bool beginAccRunTrigger = false;      // thrown
    bool touchPictureArea = false;        // the current touch is this list's
    Vec2 touchBeginPosition{0};
    Vec2 touchEndPosition{0};
    Vec2 touchDeltaPosition{0};  // as a fraction of the screen's width
    float touchTime = 0;

    bool JudgeIfTouchInCamera(float x, float y, float z = 0) const;
    // Starts the glide to wherever the list may rest.
    virtual void SetGrid() = 0;

protected:
    void readTouch();
    void stepThrow();
    void stopMotion();
    // Throws the list when the finger covered more than one screen a second, and otherwise lets it settle.
    void release(float screensTravelled);

    virtual void beginTouch() {}
    virtual void drag(Vec2 pixels) = 0;
    virtual void endTouch() = 0;
    virtual float throwSpeed(float screensPerSecond) const = 0;
    // Answers false, and stays, at the end of the list.
    virtual bool coast(float step) = 0;
};

}  // namespace tennis
