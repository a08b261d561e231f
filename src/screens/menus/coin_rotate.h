#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

class UI_Control;
class UI_ServeReady;

// The toss: the coin flies, lands on the winner's face and slides to the winner's side, and then the match is loaded.
class CoinRotate : public Component {
public:
    static constexpr float kSpin = 2000;

    Handle<UI_Control> uiCtrl;
    Handle<UI_ServeReady> uiServeReady;
    Handle<Object> objectServe;

    Vec3 servePositionYou{0.09f, 0.36f, 6};  // of the marker, in viewport units
    Vec3 servePositionNot{0.715f, 0.36f, 6};
    Vec3 youWin{0, 0, 180};  // the angles that show each face
    Vec3 AIWin{180, 0, 180};
    Vec3 edgeOn{90, 0, 0};  // before the toss, so that the coin tells nothing yet
    Vec3 conPosition;       // where the coin rests

    bool isRotation = false;
    bool runLeftOrRight = false;
    float turnTime = 0;  // the length of the flight or the slide, in seconds
    float runtime = 0;
    int isYouWin = -1;          // 1 when the player serves first
    float velocity = 0;         // of the slide
    float rotateSpeed = kSpin;  // degrees a second
    float rotateAcc = 100;      // the loss of spin
    float g = 29.8f;
    float ySpeed = 0;
    float force = 1000;  // acts for one physics step

    void LetCoinRotate();
    static int GetWhoServe();
    void Stop();
    void ShowServe();
    Routine WaitForRun(float time);
    Routine StartGame(float waitTime);

    void onCreate() override;
    void onUpdate() override;

private:
    void fly(float seconds);
    void slide(float seconds);
};

}  // namespace tennis
