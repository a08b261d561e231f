#pragma once

#include <functional>

#include "ads/package/immersive_overlay_layouts.h"
#include "engine/base/signal.h"
#include "engine/scene/object.h"

namespace tennis {

class CanvasButton;
class CanvasText;

// The advert that covers the screen. Its close button appears after a countdown in real time.
class ImmersiveInterstitialPanelUGUI : public Component {
public:
    ImmersiveInterstitialOverlayLayout overlayLayout;
    Handle<Object> dim;
    Handle<CanvasButton> closeButton;
    Handle<CanvasText> countdownLabel;
    float closeDelaySeconds = 5;
    float closeTopOffset = 0;  // this and the next three are canvas units
    float closePortraitGap = 10;
    float closeRightOffset = 0;
    float closeLandscapeGap = 8;

    // `whenHidden` runs exactly once: when the panel hides, or at once when it refuses to show.
    bool Show(std::function<void()> whenHidden = {});
    void Close();
    void ForceClose();
    void OnCloseButtonClick() { Close(); }

    bool IsShowing() const { return showing; }
    bool CanOnBack() const { return !showing; }

    void onCreate() override;
    void onLateUpdate() override;
    void onDisable() override;

private:
    bool showAd();
    void placeDim();
    void alignCloseButton();
    void alignCountdown(Vec2 buttonPivot, Vec2 buttonPosition);
    Routine countDown();
    void showFigure(int seconds);
    void hideFigure();
    void offerClose(bool offered);
    void putAway();
    void reportHidden();

    bool _closeEnabled = false;
    bool showing = false;
    std::function<void()> onHide;
    RoutineHandle countdown_;
    Connection closeClicked_;
};

}  // namespace tennis
