/*
 * Show asks the layout for an advert, activates the panel, places the dimmer and close button, and
 * starts a routine that offers the button when the delay is over. Close works only from then on,
 * while ForceClose does not wait for the delay. ForceClose and onDisable both go through putAway,
 * and the stored action is emptied as it is taken, so the two together report a hiding once.
 */
#include "ads/placement/immersive_interstitial_panel_ugui.h"

#include <algorithm>

#include "ads/package/immersive_overlay_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/canvas_button.h"
#include "engine/canvas/graphics.h"

namespace tennis {
namespace {

constexpr Vec2 kCentre{0.5f};
// A longer tick carries the time spent in the background, which must not count as watching.
constexpr float kLongestNormalTick = 1;

}  // namespace

void ImmersiveInterstitialPanelUGUI::onCreate() {
    if (closeButton) closeClicked_ = closeButton->clicked.connect([this] { OnCloseButtonClick(); });
    offerClose(false);
    hideFigure();
}

void ImmersiveInterstitialPanelUGUI::onLateUpdate() {
    if (!showing || !overlayLayout.TryRelayoutIfNeeded()) return;
    placeDim();
    alignCloseButton();
}

void ImmersiveInterstitialPanelUGUI::onDisable() {
    // Covers a deactivation from elsewhere; after ForceClose the action is already taken and there
    // is nothing left to report.
    putAway();
    reportHidden();
}

bool ImmersiveInterstitialPanelUGUI::Show(std::function<void()> whenHidden) {
    if (showing) {
        logInfo("[ImmersiveInterstitialPanelUGUI] already showing, skip");
        // Only the new caller's action runs here; the one stored for the advert on screen stays.
        if (whenHidden) whenHidden();
        return false;
    }
    onHide = std::move(whenHidden);
    if (!showAd()) {
        reportHidden();
        return false;
    }
    showing = true;
    object().setActive(true);
    if (const Object* parent = object().parent()) object().setSiblingIndex(parent->children().size() - 1);
    placeDim();
    alignCloseButton();
    countdown_.stop();
    countdown_ = startRoutine(countDown());
    return true;
}

void ImmersiveInterstitialPanelUGUI::Close() {
    if (_closeEnabled) ForceClose();
}

void ImmersiveInterstitialPanelUGUI::ForceClose() {
    // Taken first: the action may open the panel again, so it has to run after the deactivation is complete.
    const auto whenHidden = std::exchange(onHide, nullptr);
    // Clears `showing` before the action runs, so the action sees the panel as hidden and may show
    // it again.
    putAway();
    object().setActive(false);
    if (whenHidden) whenHidden();
}

bool ImmersiveInterstitialPanelUGUI::showAd() {
    const LayoutRect* host = overlayLayout.ResolveHost();
    if (!host || !ImmersiveOverlayMgr::Instance()->IsReady(overlayLayout.adName)) {
        logInfo("[ImmersiveInterstitialPanelUGUI] 插屏尚未 Ready adName={}", overlayLayout.adName);
        return false;
    }
    const Vec2 size = host->size();
    if (size.x <= 0 || size.y <= 0) {
        logWarning("[ImmersiveInterstitialPanelUGUI] Host 尺寸无效");
        return false;
    }
    return overlayLayout.TryShow(size.x, size.y);
}

void ImmersiveInterstitialPanelUGUI::placeDim() {
    const LayoutRect* host = overlayLayout.ResolveHost();
    LayoutRect* rect = dim ? dim->get<LayoutRect>() : nullptr;
    if (!host || !rect) return;
    dim->setParent(&host->object(), Object::Keep::LocalPlacement);
    rect->stretch();
    rect->pivot = kCentre;
    dim->localScale = Vec3(1);
    dim->setSiblingIndex(0);
    dim->setActive(true);
}

void ImmersiveInterstitialPanelUGUI::alignCloseButton() {
    const ImmersiveInterstitialOverlayLayout& fit = overlayLayout;
    if (fit.LastHostWidth() <= 0 || fit.LastHostHeight() <= 0) return;
    const Vec2 adCorner{fit.LastDisplayWidth() / 2, fit.LastAnchoredOffsetY() + fit.LastDisplayHeight() / 2};
    const bool landscape = fit.LastHostWidth() >= fit.LastHostHeight();
    const Vec2 pivot = landscape ? Vec2(0, 1) : Vec2(1, 0);
    const Vec2 gap = landscape ? Vec2(closeLandscapeGap, 0) : Vec2(closeRightOffset, std::max(closePortraitGap, 0.0f));
    // Portrait example: an advert of 900 by 1600 with no offset has its top right corner at (450,
    // 800) from the host's centre, and the default gap of 10 puts the button's bottom right corner
    // at (450, 810), above the advert. In landscape the button's top left corner goes 8 to the
    // right of the advert's corner.
    const Vec2 position = adCorner + gap + Vec2(0, closeTopOffset);

    if (auto* rect = closeButton ? closeButton->object().get<LayoutRect>() : nullptr)
        rect->pin(kCentre, pivot, position);
    if (countdownLabel) alignCountdown(pivot, position);
    logInfo("[ImmersiveInterstitialPanelUGUI] AlignClose landscape={} adTop={} adRight={} pos=({:.2f}, {:.2f})",
            trueOrFalse(landscape), adCorner.y, adCorner.x, position.x, position.y);
}

void ImmersiveInterstitialPanelUGUI::alignCountdown(Vec2 buttonPivot, Vec2 buttonPosition) {
    LayoutRect& rect = countdownLabel->rect();
    const LayoutRect* button = closeButton ? closeButton->object().get<LayoutRect>() : nullptr;
    countdownLabel->alignment = TextAnchor::MiddleCenter;
    rect.sizeDelta = (button ? *button : rect).size();
    // Moves from the button's pivot to its centre. With pivot (1, 0), position (450, 810) and size
    // 80 by 80, the label is centred on (410, 850), where the button will appear.
    rect.pin(kCentre, kCentre, buttonPosition + (kCentre - buttonPivot) * rect.sizeDelta);
}

Routine ImmersiveInterstitialPanelUGUI::countDown() {
    offerClose(false);
    // Rounded up, so a delay of 4.2 starts at 5; zero or less skips the wait and offers the button
    // at once.
    if (const int total = static_cast<int>(std::ceil(closeDelaySeconds)); total > 0) {
        showFigure(total);
        // Waits for one tick of normal length before the end time is fixed, so a long tick while
        // the advert opens takes nothing off the delay.
        do {
            co_await NextTick{};
        } while (clocks::realDelta() > kLongestNormalTick);

        for (const double endAt = clocks::realTime() + closeDelaySeconds; clocks::realTime() < endAt;) {
            // The cap keeps a rounding error in the sum from showing 6 for a delay of 5.
            showFigure(std::min(total, static_cast<int>(std::ceil(endAt - clocks::realTime()))));
            co_await NextTick{};
        }
    }
    hideFigure();
    offerClose(true);
}

void ImmersiveInterstitialPanelUGUI::showFigure(int seconds) {
    if (!countdownLabel) return;
    countdownLabel->text = std::to_string(seconds);
    countdownLabel->object().setActive(true);
}

void ImmersiveInterstitialPanelUGUI::hideFigure() {
    if (countdownLabel) countdownLabel->object().setActive(false);
}

void ImmersiveInterstitialPanelUGUI::offerClose(bool offered) {
    // Set even without a button, because Close goes by this flag.
    _closeEnabled = offered;
    if (!closeButton) return;
    closeButton->interactable = offered;
    closeButton->object().setActive(offered);
}

void ImmersiveInterstitialPanelUGUI::putAway() {
    showing = false;
    overlayLayout.Close();
    // A routine left running would offer the button again on a hidden panel.
    countdown_.stop();
    offerClose(false);
    hideFigure();
    if (dim) dim->setActive(false);
}

void ImmersiveInterstitialPanelUGUI::reportHidden() {
    if (const auto whenHidden = std::exchange(onHide, nullptr)) whenHidden();
}

}  // namespace tennis
