#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/package/immersive_overlay_mgr.h"
#include "ads/placement/immersive_interstitial_panel_ugui.h"
#include "ads/placement/overlay_hosts.h"
#include "engine/base/signal.h"
#include "engine/scene/scene.h"

namespace tennis {

class ImmersiveAdInventory;

// The ad host: the one object through which the screens place adverts. It lives for the whole run.
class KeepSingle : public Component {
public:
    // Each of these holds back the interstitial that greets a returning player.
    static inline bool isShowReward = false;
    static inline bool isPurchasing = false;
    static inline bool isClickImmersiveAd = false;
    static inline double _blockResumeInterstitialUntil = 0;  // real time
    // Set from the coin toss or the loading of a match on, where play would start behind an interstitial. The host
    // clears it once the match has arrived.
    static inline bool isMatchOnItsWay = false;

    // Screens whose MyWidgetScale::g_fAdaptedX falls short of this have no room for the wider adverts.
    static constexpr float kNarrowAspectFactor = 0.85f;

    static KeepSingle* Instance() { return _instanceself.get(); }

    static void setAdFreeQuery(std::function<bool()> isAdFree) { isAdFree_ = std::move(isAdFree); }
    static void SyncAdFree();

    static bool CanShowOverlayOnCurrentAspect(std::string_view overlayId);
    static bool IsGuiInputBlocked() { return _instanceself && _instanceself->IsInterstitialShowing(); }
    // Answering true uses the press up, so that it acts on one screen only: ask last, after every other condition.
    static bool BackKeyDown();
    static bool HasActiveChild(const LayoutRect& rect);

    Handle<ImmersiveInterstitialPanelUGUI> interstitialPanel;
    Template interstitialPanelPrefab;
    std::vector<std::string> otherOverlayAdNames;  // closed for the length of an interstitial
    Handle<Object> gWaitRes;
    Handle<LayoutRect> playGame_RectTransform;

    // Screens ask every tick; while the overlay shows or has no advert yet, the answer is false.
    bool ShowOverlayAd(std::string_view overlayId, const ImmersiveOverlayMgr::OverlayShowParams& layout = {});
    bool ShowOverlayAd(std::string_view overlayId, float scale) { return ShowOverlayAd(overlayId, {.scale = scale}); }
    void CloseOverlayAd(std::string_view overlayId);
    // The anchors are minimum x and y, then maximum x and y.
    void SetOverlayAnchor(std::string_view overlayId, Vec4 anchors) { _overlayHosts.setAnchors(overlayId, anchors); }

    bool ShowInterstitial(std::function<void()> onHide = {});
    void HideInterstitial();
    bool IsInterstitialShowing() const { return interstitialPanel && interstitialPanel->IsShowing(); }
    bool isInterstitialUp() const { return interstitialPanel && interstitialPanel->object().activeInScene(); }
    bool CanShowImmersiveInterstitial() const;

    void SetWaitResPanel(bool show);
    void OnImmersiveAdClicked(const ImmersiveAdEventInfo&) { isClickImmersiveAd = true; }

    void onCreate() override;
    void onUpdate() override;
    void onLateUpdate() override { _overlayHosts.keepOnScreen(); }
    void onApplicationFocus(bool focused) override;
    void onDestroy() override;

private:
    void findOrCreatePanel();
    void followInventory();
    void greetReturningPlayer();
    void suspendGame();
    void restoreGame();
    void uncoverGame();

    static inline Handle<KeepSingle> _instanceself;
    static inline std::function<bool()> isAdFree_;
    static inline double _lastShowWaitResPanel = 0;

    OverlayHosts _overlayHosts;
    std::vector<std::string> tempCloseAdList;
    Handle<ImmersiveAdInventory> _hookedInventory;
    Connection adClicked_;
    bool _focusLost = false;
    bool _audioPausedByInterstitial = false;
};

}  // namespace tennis
