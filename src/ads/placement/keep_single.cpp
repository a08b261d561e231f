/*
 * One instance survives scene changes and stands between the game and its adverts. While an
 * interstitial is up it pauses the sound, hides the GUI and closes the listed overlays, and puts
 * them back when the panel reports that it is hidden. Overlays shown through it are subject to the
 * aspect ratio and the ad switch, and a return to the app may open an interstitial of its own.
 */
#include "ads/placement/keep_single.h"

#include <algorithm>

#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/varnel_ads.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/sound/audio_source.h"
#include "ui_toolkit/gui_input.h"
#include "ui_toolkit/gui_layer.h"
#include "ui_toolkit/my_widget_scale.h"

namespace tennis {
namespace {

constexpr double kWaitPanelSeconds = 15;

bool isInMatchScene() {
    return activeSceneName() == std::string_view("hardcourt");
}

}  // namespace

void KeepSingle::onCreate() {
    if (_instanceself) {
        // Switched off as well, so that nothing on the copy starts before the end of the tick.
        object().setActive(false);
        object().destroy();
        return;
    }
    _instanceself = this;
    _overlayHosts.collect(object());
    if (!interstitialPanel) findOrCreatePanel();
    object().keepAcrossScenes();
    setGuiInputBlocker(IsGuiInputBlocked);
}

void KeepSingle::findOrCreatePanel() {
    interstitialPanel = object().getInTree<ImmersiveInterstitialPanelUGUI>();
    if (interstitialPanel) return;
    if (!interstitialPanelPrefab) {
        logError("[KeepSingle] Interstitial panel is not assigned and no panel prefab is configured.");
        return;
    }
    const Object* host = object().findDescendant(OverlayHosts::kInterstitialHost);
    if (!host) {
        logError("[KeepSingle] Cannot instantiate interstitial panel: Host_interstitial or its parent is missing.");
        return;
    }
    Object& panel = instantiate(interstitialPanelPrefab, host->parent(), Object::Keep::LocalPlacement);
    interstitialPanel = panel.get<ImmersiveInterstitialPanelUGUI>();
    if (interstitialPanel) return;
    panel.destroy();
    logError("[KeepSingle] Configured interstitial prefab has no ImmersiveInterstitialPanelUGUI component.");
}

void KeepSingle::onUpdate() {
    followInventory();
    // Until here the flag covers the time before the match scene is active, when a returning
    // player must not be shown an interstitial.
    if (isMatchOnItsWay && isInMatchScene()) isMatchOnItsWay = false;
    if (gWaitRes && gWaitRes->activeInScene() && clocks::realTime() - _lastShowWaitResPanel > kWaitPanelSeconds) {
        gWaitRes->setActive(false);
    }
}

void KeepSingle::followInventory() {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    // Runs each tick, so an inventory that appears late or replaces the old one is picked up, and
    // the same one is not connected twice.
    if (!inventory || _hookedInventory == inventory) return;
    adClicked_ = inventory->AdClicked.connect(std::bind_front(&KeepSingle::OnImmersiveAdClicked, this));
    _hookedInventory = inventory;
}

void KeepSingle::onDestroy() {
    adClicked_.disconnect();
    // A copy turned away in onCreate must not uncover the game or clear the instance that stays.
    if (_instanceself != this) return;
    uncoverGame();
    _instanceself = nullptr;
}

void KeepSingle::SyncAdFree() {
    const bool adFree = isAdFree_ && isAdFree_();
    VarnelAds::SetAdsEnabled(!adFree);
    if (!adFree) return;
    // Goes before CloseAll, because hiding the interstitial can put back the overlays it had
    // closed, and those have to go too.
    if (_instanceself) _instanceself->HideInterstitial();
    if (auto* overlays = ImmersiveOverlayMgr::Instance()) overlays->CloseAll();
}

bool KeepSingle::BackKeyDown() {
    if (IsGuiInputBlocked() || !input::wentDown(Button::Back)) return false;
    input::consume(Button::Back);
    return true;
}

bool KeepSingle::HasActiveChild(const LayoutRect& rect) {
    return std::ranges::any_of(rect.object().children(), &Object::activeSelf);
}

void KeepSingle::SetWaitResPanel(bool show) {
    if (!gWaitRes) return;
    gWaitRes->setActive(show);
    // Taken on each call, so showing the panel again starts its 15 seconds afresh.
    _lastShowWaitResPanel = clocks::realTime();
}

bool KeepSingle::CanShowOverlayOnCurrentAspect(std::string_view overlayId) {
    if (overlayId != "overlay_banner" && overlayId != "overlay_big") return true;
    if (MyWidgetScale::g_fAdaptedX >= kNarrowAspectFactor) return true;
    // Screens ask every tick, and sixty copies a second would push everything else out of the log.
    static std::string lastSkipped;
    // Logs when the name differs from the last one skipped: banner, banner, big gives two lines.
    if (std::exchange(lastSkipped, overlayId) != overlayId) {
        logInfo("[KeepSingle] Skip overlay ad on narrow aspect ratio. adName={} adaptedX={}", overlayId,
                MyWidgetScale::g_fAdaptedX);
    }
    return false;
}

bool KeepSingle::ShowOverlayAd(std::string_view overlayId, const ImmersiveOverlayMgr::OverlayShowParams& layout) {
    ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    return CanShowOverlayOnCurrentAspect(overlayId) && VarnelAds::AdsEnabled() && overlays &&
           overlays->IsReady(overlayId) && !overlays->IsShowing(overlayId) && overlays->Show(overlayId, layout);
}

void KeepSingle::CloseOverlayAd(std::string_view overlayId) {
    ImmersiveOverlayMgr* overlays = ImmersiveOverlayMgr::Instance();
    if (overlays && overlays->IsShowing(overlayId)) overlays->Close(overlayId);
}

bool KeepSingle::ShowInterstitial(std::function<void()> onHide) {
    if (!interstitialPanel) {
        logWarning("[test_immersive] interstitialPanel 未赋值。");
        return false;
    }
    const bool shown = interstitialPanel->Show([self = Handle(this), onHide = std::move(onHide)] {
        // The caller's action goes first and may open the next interstitial; the game is then
        // still covered and is restored when that one hides. The panel also runs this when it
        // refuses to show.
        if (onHide) onHide();
        if (self && !self->IsInterstitialShowing()) self->restoreGame();
    });
    if (shown) suspendGame();
    return shown;
}

void KeepSingle::HideInterstitial() {
    if (interstitialPanel) interstitialPanel->ForceClose();
}

bool KeepSingle::CanShowImmersiveInterstitial() const {
    return !isShowReward && !isClickImmersiveAd && clocks::realTime() >= _blockResumeInterstitialUntil;
}

void KeepSingle::suspendGame() {
    // Still set when one interstitial's on-hide action opens the next, and the sound is then ours to give back.
    if (!audio::isPaused()) _audioPausedByInterstitial = true;
    audio::setPaused(true);
    GUILayer::hideAll = true;

    ImmersiveOverlayMgr& overlays = *ImmersiveOverlayMgr::Instance();
    for (const std::string& name : otherOverlayAdNames) {
        if (!overlays.IsShowing(name)) continue;
        // With two interstitials in a row, names from the first are still listed when the second
        // closes overlays, so each is stored once.
        if (std::ranges::count(tempCloseAdList, name) == 0) tempCloseAdList.push_back(name);
        overlays.Close(name);
    }
}

void KeepSingle::restoreGame() {
    uncoverGame();
    for (const std::string& name : std::exchange(tempCloseAdList, {})) {
        if (auto* overlays = ImmersiveOverlayMgr::Instance()) overlays->Show(name);
    }
}

void KeepSingle::uncoverGame() {
    // Sound that was paused before the interstitial stays paused.
    if (std::exchange(_audioPausedByInterstitial, false)) audio::setPaused(false);
    GUILayer::hideAll = false;
}

void KeepSingle::onApplicationFocus(bool focused) {
    logInfo("[ZEPHOX]Application regained focus{}isShowReward={}, isClickImmersiveAd={}, externalFlow={}",
            trueOrFalse(focused), trueOrFalse(isShowReward), trueOrFalse(isClickImmersiveAd),
            trueOrFalse(clocks::realTime() < _blockResumeInterstitialUntil));
    // Only a focus gain after a loss counts; a second gain in a row does nothing.
    const bool wasAway = std::exchange(_focusLost, !focused);
    if (focused && wasAway) greetReturningPlayer();
}

void KeepSingle::greetReturningPlayer() {
    // Each mark excuses one return. All three are read and cleared before the test below, since a
    // short-circuit would leave some of them for a later return. With a limit of 120, a return at
    // 110 counts as after a video and the limit becomes 0.
    const bool afterVideo = clocks::realTime() < std::exchange(_blockResumeInterstitialUntil, 0);
    const bool afterPurchase = std::exchange(isPurchasing, false);
    const bool afterAdClick = std::exchange(isClickImmersiveAd, false);
    if (afterVideo || afterPurchase || afterAdClick || isMatchOnItsWay || isInMatchScene()) return;
    // The click mark and the time limit were cleared above, so here only `isShowReward` can make
    // CanShowImmersiveInterstitial refuse.
    if (CanShowImmersiveInterstitial() && !IsInterstitialShowing()) ShowInterstitial();
}

}  // namespace tennis
