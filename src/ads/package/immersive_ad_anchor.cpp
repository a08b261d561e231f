/*
 * Keeps at most one advert on the anchor's object, from taking it out of the inventory to
 * destroying it. Enabling, updates and outside calls lead to takeAndShow or tryReplace, which both
 * end in bindAndShow; that removes the old advert, then places, dresses, shows and registers the
 * new one. held_ carries the advert's state between these steps, and the late update fades the
 * advert's material copies from alphaSource.
 */
#include "ads/package/immersive_ad_anchor.h"

#include <algorithm>

#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/immersive_in_game_ad_mgr.h"
#include "ads/package/nearly_equal.h"
#include "ads/package/varnel_ads.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/layers.h"
#include "engine/scene/object.h"

namespace tennis {

// False does not mean that nothing is showing: with an advert already held this becomes Refresh,
// which answers whether a replacement took place.
bool ImmersiveAdAnchor::TryTakeAndShow() {
    if (!VarnelAds::AdsEnabled()) return false;
    return HasAd() ? Refresh() : takeAndShow();
}

bool ImmersiveAdAnchor::Refresh() {
    if (!VarnelAds::AdsEnabled()) return false;
    if (!HasAd()) return takeAndShow();
    handOverCamera();
    return tryReplace(true);
}

void ImmersiveAdAnchor::HideShowingAd() {
    if (!HasAd()) return;
    // What refers to the advert's parts is dropped first, and the manager is told before the
    // advert is destroyed; release then resets held_ as a whole, click and show time included.
    adTransform = nullptr;
    _adAlphaMaterials.clear();
    _lastAppliedAlpha = -1;
    if (auto* manager = ImmersiveInGameAdMgr::Instance()) manager->UnregisterAd(&object());
    if (const auto failure = held_.release()) logWarning("[ImmersiveAdAnchor] Destroy: {}", *failure);
}

bool ImmersiveAdAnchor::IsAdValid() const {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return VarnelAds::AdsEnabled() && (HasAd() || (inventory && inventory->IsReady(adName)));
}

void ImmersiveAdAnchor::OnAdImpression() {
    logInfo("[ImmersiveAdAnchor] OnAdImpression adName={}", adName);
    onAdImpression.emit();
}

void ImmersiveAdAnchor::OnAdClicked() {
    // Read by the replacement rule at the next check, and cleared when the advert is released.
    held_.Clicked = true;
    logInfo("[ImmersiveAdAnchor] OnAdClicked adName={}", adName);
    onAdClicked.emit();
}

void ImmersiveAdAnchor::OnAdPaidEvent(const std::optional<AdValue>& value) {
    logInfo("[ImmersiveAdAnchor] OnAdPaidEvent adName={}{}", adName, logSuffix(value));
    onAdPaidEvent.emit(value);
}

void ImmersiveAdAnchor::onEnable() {
    // An advert kept through a disabled spell goes through Refresh here, so the rule is asked with
    // isNextShow set.
    if (HasAd() || takeOnEnable) TryTakeAndShow();
}

void ImmersiveAdAnchor::onUpdate() {
    if (HasAd()) {
        held_.ShowSeconds += clocks::realDelta();
        tryReplace(false);
    } else if (takeOnEnable && waitPollInterval > 0) {
        // The timer starts at 0, so the first update polls at once; with an interval of 0.5 the
        // next try comes after half a second of game time.
        _waitTimer -= clocks::gameDelta();
        if (_waitTimer > 0) return;
        _waitTimer = waitPollInterval;
        TryTakeAndShow();
    }
}

void ImmersiveAdAnchor::onLateUpdate() {
    if (!alphaSource || _adAlphaMaterials.empty()) return;
    const auto alpha = alphaSource->TryGetAlpha();
    // No answer from the source leaves the last alpha in place, and a nearly unchanged one spares
    // the writes to the materials.
    if (!alpha || nearlyEqual(*alpha, _lastAppliedAlpha)) return;
    _lastAppliedAlpha = *alpha;
    for (const MaterialPtr& material : _adAlphaMaterials) {
        material->color.a = *alpha;
    }
}

bool ImmersiveAdAnchor::takeAndShow() {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    DisplayAdPtr ad = inventory ? inventory->Take(adName, this) : nullptr;
    if (!ad) return false;
    bindAndShow(std::move(ad));
    return true;
}

bool ImmersiveAdAnchor::tryReplace(bool isNextShow) {
    // Copied now because takeAndShow resets held_, and the log line below needs the old advert's
    // flag.
    const bool clicked = held_.Clicked;
    if (!VarnelAds::AdsEnabled() || !held_.isDueForReplacement(adName, isNextShow) || !takeAndShow()) return false;
    logInfo("[ImmersiveAdAnchor] Replaced adName={} clicked={} isNextShow={}", adName, trueOrFalse(clicked),
            trueOrFalse(isNextShow));
    return true;
}

void ImmersiveAdAnchor::bindAndShow(DisplayAdPtr ad) {
    // Has to run before held_ takes the new advert, or release would destroy that one.
    HideShowingAd();
    held_.Ad = std::move(ad);
    held_.Ad->setParent(object());
    handOverCamera();
    placeAd();
    dressAd();
    held_.Ad->show();
    applyDepthOffset();
    cacheMaterials();
    if (auto* manager = ImmersiveInGameAdMgr::Instance()) manager->RegisterAd(&object());
    held_.ShownAtRealtime = clocks::realTime();
    logInfo("[ImmersiveAdAnchor] Show adName={}{}{}", adName,
            measureCamera ? " camera=" + measureCamera->object().name : "",
            adDisplayMaterial ? " material=" + adDisplayMaterial->name : "");
}

// The SDK is told first, but it is free to adjust what it is told, so the object is then set directly.
void ImmersiveAdAnchor::placeAd() {
    const Quat rotation = fromEuler(adLocalEulerAngles);
    held_.Ad->setLocalPosition(adLocalPosition);
    held_.Ad->setLocalRotation(rotation);
    // Depends on setParent having run, since the search covers the anchor's children.
    adTransform = newestAdObject(object());
    if (!adTransform) return;
    adTransform->localScale = Vec3(adScale);
    adTransform->localPosition = adLocalPosition;
    adTransform->localRotation = rotation;
}

void ImmersiveAdAnchor::dressAd() {
    if (adDisplayMaterial && !held_.Ad->setMaterial(*adDisplayMaterial)) {
        logWarning("[ImmersiveAdAnchor] SetMaterial failed adName={} material={}", adName, adDisplayMaterial->name);
    }
    const auto layer = namedLayers.find(adLayerName);
    if (layer == namedLayers.end()) return;
    for (Object* child : object().children()) {
        child->setTreeLayer(layer->second);
    }
}

void ImmersiveAdAnchor::applyDepthOffset() {
    // A failed offset is only logged, so bindAndShow still goes on to cache materials and register
    // the advert.
    try {
        held_.Ad->setChildLocalZOffset(std::clamp(childLocalZOffset, 0.0f, 1.0f));
    } catch (const std::exception& error) {
        logWarning("[ImmersiveAdAnchor] SetChildLocalZOffset failed adName={} {}", adName, error.what());
    }
}

void ImmersiveAdAnchor::cacheMaterials() {
    auto renderers = (adTransform ? *adTransform : object()).getAllInTree<MeshRenderer>();
    // Without syncAlphaToChildren at most one renderer is faded: the first under the advert's
    // object or, if it has none, the first under the whole anchor. With it, all renderers found
    // above are faded and there is no second search.
    if (!syncAlphaToChildren) {
        if (renderers.empty()) renderers = object().getAllInTree<MeshRenderer>();
        if (renderers.size() > 1) renderers.resize(1);
    }
    for (MeshRenderer* renderer : renderers) {
        if (!renderer->material) continue;
        // A copy, so that fading this advert fades nothing else that shares the material.
        renderer->material = makeMaterial(*renderer->material);
        _adAlphaMaterials.push_back(renderer->material);
    }
}

void ImmersiveAdAnchor::handOverCamera() const {
    auto* manager = ImmersiveInGameAdMgr::Instance();
    if (manager && measureCamera) manager->SetMeasureCamera(measureCamera.get());
}

}  // namespace tennis
