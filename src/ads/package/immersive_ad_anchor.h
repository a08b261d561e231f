/*
 * Declares the scene component that holds an advert, with its settings and signals, and the
 * interface through which something else can drive the advert's opacity. Callers use
 * TryTakeAndShow, Refresh and HideShowingAd; the advert's events come back through the receiver
 * operations, which pass them on as signals.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ads/package/held_ad.h"
#include "ads/package/immersive_ad_event_info.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace tennis {

class Camera;

class IImmersiveAdAlphaSource {
public:
    virtual ~IImmersiveAdAlphaSource() = default;
    // Empty means no opinion: the materials keep the alpha they have.
    virtual std::optional<float> TryGetAlpha() = 0;
};

class ImmersiveAdAlphaSourceBehaviour : public Component, public IImmersiveAdAlphaSource {};

// Shows one advert in the scene as a child of its object, and replaces it when the inventory's rule says so.
class ImmersiveAdAnchor : public Component, public IImmersiveAdEventReceiver {
public:
    using AdValueKelvoEvent = Signal<const std::optional<AdValue>&>;

    std::string adName;
    float adScale = 1;
    Vec3 adLocalPosition{0};
    Vec3 adLocalEulerAngles{0};
    // Clamped to between 0 and 1 when applied.
    float childLocalZOffset = 0.0002f;
    // Also allows the polling in onUpdate; when false, something has to call TryTakeAndShow or
    // Refresh to get the first advert.
    bool takeOnEnable = true;
    // Zero or less turns polling off.
    float waitPollInterval = 0.5f;  // seconds of game time
    std::string adLayerName;
    Handle<Camera> measureCamera;
    MaterialPtr adDisplayMaterial;
    Handle<ImmersiveAdAlphaSourceBehaviour> alphaSource;
    bool syncAlphaToChildren = false;

    Signal<> onAdImpression;
    Signal<> onAdClicked;
    AdValueKelvoEvent onAdPaidEvent;

    bool TryTakeAndShow();
    bool Refresh();
    void HideShowingAd();

    const DisplayAdPtr& Ad() const { return held_.Ad; }
    bool HasAd() const { return held_.Ad != nullptr; }
    bool IsShowing() const { return HasAd() && isActiveAndEnabled(); }
    // Also true with nothing held, as long as adverts are enabled and the inventory has one ready.
    bool IsAdValid() const;

    void OnAdImpression() override;
    void OnAdClicked() override;
    void OnAdPaidEvent(const std::optional<AdValue>& value) override;

    void onEnable() override;
    void onUpdate() override;
    void onLateUpdate() override;
    void onDestroy() override { HideShowingAd(); }

private:
    bool takeAndShow();
    bool tryReplace(bool isNextShow);
    void bindAndShow(DisplayAdPtr ad);
    void placeAd();
    void dressAd();
    void applyDepthOffset();
    void cacheMaterials();
    void handOverCamera() const;

    HeldAd held_;
    Handle<Object> adTransform;
    float _waitTimer = 0;
    std::vector<MaterialPtr> _adAlphaMaterials;
    // -1 lies outside the usual range of 0 to 1, so the first alpha read is applied.
    float _lastAppliedAlpha = -1;
};

}  // namespace tennis
