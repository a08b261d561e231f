/*
 * Takes adverts from ImmersiveAdInventory and presents them in the configured slots, one Runtime
 * per name. Show checks the slot and the advert's type, resolves the placement, takes an advert if
 * none is held or the held one is due for replacement, and presents it. onUpdate swaps due adverts
 * while they are showing, reusing the placement stored by the last show. The size and aspect
 * queries prefer the held advert and otherwise ask the inventory, so a layout can be computed
 * before the first show.
 */
#include "ads/package/immersive_overlay_mgr.h"

#include <algorithm>

#include "ads/package/immersive_ad_inventory.h"
#include "ads/package/varnel_ads.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/canvas/layout_rect.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

// Zero, negative and NaN scales all become 1, so an advert is never shown at no size or mirrored.
float usableScale(float scale) {
    return scale > 0 ? scale : 1;
}

// False also when there is no inventory, so once this passes in Show, takeFreshAd can dereference
// the inventory.
bool isCanvasAd(std::string_view adName) {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    const ImmersiveAdConfig* config = inventory ? inventory->TryGetConfig(adName) : nullptr;
    return config && config->IsOverlayType();
}

}  // namespace

void ImmersiveOverlayMgr::onCreate() {
    // A second instance removes itself before touching any shared state, and the check in
    // onDestroy keeps its removal from clearing the first one.
    if (g_Instance) {
        destroy();
        return;
    }
    g_Instance = this;
    object().keepAcrossScenes();
    for (const OverlaySlot& slot : slots) {
        // Entries without a name or host are left out and Show then reports them as not
        // configured. Of several with one name, the last wins.
        if (!slot.adName.empty() && slot.host) _slots[slot.adName] = slot;
    }
}

void ImmersiveOverlayMgr::onUpdate() {
    if (!VarnelAds::AdsEnabled() || !ImmersiveAdInventory::Instance()) return;
    for (Runtime& runtime : _runtime) {
        if (!runtime.IsShowing) continue;
        runtime.ShowSeconds += clocks::realDelta();
        // With nothing fresh to take, the current advert simply stays on screen and the next
        // update tries again.
        if (!runtime.isDueForReplacement(runtime.adName(), false) || !runtime.takeFreshAd()) continue;
        // The lookup cannot throw: a Runtime is created only in Show, after its slot was found,
        // and slots are not removed.
        runtime.present(_slots.at(runtime.adName()).host->object());
        logInfo("[ImmersiveOverlayMgr] Auto-replaced adName={}", runtime.adName());
    }
}

void ImmersiveOverlayMgr::onDestroy() {
    if (g_Instance != this) return;
    for (Runtime& runtime : _runtime) {
        runtime.DestroyAd();
    }
    _runtime.clear();
    g_Instance = nullptr;
}

// A held advert counts as ready even while hidden or showing, because Show can present it again
// without the inventory.
bool ImmersiveOverlayMgr::IsReady(std::string_view adName) {
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return findHolding(adName) || (inventory && inventory->IsReady(adName));
}

bool ImmersiveOverlayMgr::IsShowing(std::string_view adName) {
    const Runtime* runtime = findHolding(adName);
    return runtime && runtime->IsShowing;
}

bool ImmersiveOverlayMgr::Show(std::string_view adName, const OverlayShowParams& layout) {
    if (!VarnelAds::AdsEnabled()) {
        logInfo("[ImmersiveOverlayMgr] Show 跳过：AdsEnabled=false adName={}", adName);
        return false;
    }
    const auto slot = _slots.find(adName);
    if (slot == _slots.end()) {
        logWarning("[ImmersiveOverlayMgr] 未配置 slot: {}", adName);
        return false;
    }
    if (!isCanvasAd(adName)) {
        logWarning("[ImmersiveOverlayMgr] Inventory 无 UI_UGUI: {}", adName);
        return false;
    }
    Runtime& runtime = runtimeFor(adName);
    runtime.resolvePlacement(slot->second, layout);
    // A hidden advert that is not due is reused as it is. If a replacement is due but none can be
    // taken, the show fails and the old advert remains held.
    if ((!runtime.Ad || runtime.isDueForReplacement(adName, true)) && !runtime.takeFreshAd()) {
        logWarning("[ImmersiveOverlayMgr] Take 失败: {}", adName);
        return false;
    }
    runtime.present(slot->second.host->object());
    return true;
}

// Keeps the advert in its Runtime. Clearing IsShowing also stops the show time and the automatic
// replacement in onUpdate.
void ImmersiveOverlayMgr::Close(std::string_view adName) {
    Runtime* runtime = findHolding(adName);
    if (!runtime) return;
    if (runtime->AdGo) runtime->AdGo->setActive(false);
    runtime->IsShowing = false;
}

void ImmersiveOverlayMgr::CloseAll() {
    for (const Runtime& runtime : _runtime) {
        if (runtime.IsShowing) Close(runtime.adName());
    }
}

bool ImmersiveOverlayMgr::TrySetShowingScale(std::string_view adName, float scale) {
    Runtime* runtime = findHolding(adName);
    if (!runtime || !runtime->IsShowing) return false;
    // Stored before the SDK call, so a later present uses this scale even if the call throws.
    runtime->AppliedScale = usableScale(scale);
    try {
        runtime->Ad->setLocalScale(runtime->AppliedScale);
        return true;
    } catch (const std::exception& error) {
        logWarning("[ImmersiveOverlayMgr] SetLocalScale failed adName={} {}", adName, error.what());
        return false;
    }
}

// A held advert whose object or rectangle is gone falls through to the inventory's ready one.
LayoutRect* ImmersiveOverlayMgr::TryGetAdRectTransform(std::string_view adName) {
    if (const Runtime* runtime = findHolding(adName); runtime && runtime->AdGo) {
        if (auto* rect = runtime->AdGo->get<LayoutRect>()) return rect;
    }
    ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
    return inventory ? inventory->TryGetReadyAdRectTransform(adName) : nullptr;
}

std::optional<float> ImmersiveOverlayMgr::TryGetAdAspectRatio(std::string_view adName) {
    const Runtime* runtime = findHolding(adName);
    if (!runtime) {
        ImmersiveAdInventory* inventory = ImmersiveAdInventory::Instance();
        return inventory ? inventory->TryGetReadyAdAspectRatio(adName) : std::nullopt;
    }
    // Once an advert is held, the inventory is not asked. A ratio that is not positive, or an
    // exception, gives no value, and the caller must cope.
    try {
        if (const float ratio = runtime->Ad->aspectRatio(); ratio > 0) return ratio;
    } catch (const std::exception& error) {
        logWarning("[ImmersiveOverlayMgr] GetAdObjectAspectRatio failed adName={} {}", adName, error.what());
    }
    return std::nullopt;
}

LayoutRect* ImmersiveOverlayMgr::firstHostOf(std::string_view adName) const {
    const auto found =
        std::ranges::find_if(slots, [=](const auto& slot) { return slot.host && slot.adName == adName; });
    return found == slots.end() ? nullptr : found->host.get();
}

ImmersiveOverlayMgr::Runtime* ImmersiveOverlayMgr::findHolding(std::string_view adName) {
    const auto found = std::ranges::find(_runtime, adName, &Runtime::adName);
    // A Runtime can exist without an advert, for example after a first show whose take failed, so
    // the name alone is not enough. Callers rely on Ad being set in the result.
    return found != _runtime.end() && found->Ad ? &*found : nullptr;
}

ImmersiveOverlayMgr::Runtime& ImmersiveOverlayMgr::runtimeFor(std::string_view adName) {
    const auto found = std::ranges::find(_runtime, adName, &Runtime::adName);
    return found != _runtime.end() ? *found : _runtime.emplace_back(adName);
}

// Merges the request with the slot's defaults and keeps the result, so present needs no slot data.
// A requested scale of 0 becomes 1 rather than the slot's scale.
void ImmersiveOverlayMgr::Runtime::resolvePlacement(const OverlaySlot& slot, const OverlayShowParams& layout) {
    AnchorMin = layout.anchorMin.value_or(slot.adAnchorMin);
    AnchorMax = layout.anchorMax.value_or(slot.adAnchorMax);
    Pivot = layout.pivot.value_or(slot.adPivot);
    AnchoredPos = layout.anchoredPosition.value_or(slot.adAnchoredPosition);
    AppliedScale = usableScale(layout.scale.value_or(slot.adScale));
}

bool ImmersiveOverlayMgr::Runtime::takeFreshAd() {
    DisplayAdPtr fresh = ImmersiveAdInventory::Instance()->Take(adName(), &Receiver);
    if (!fresh) return false;
    // The old advert goes only after a fresh one has arrived. DestroyAd also clears IsShowing, so
    // present must follow before the advert counts as showing.
    DestroyAd();
    Ad = std::move(fresh);
    return true;
}

void ImmersiveOverlayMgr::Runtime::DestroyAd() {
    AdGo = nullptr;
    IsShowing = false;
    release();
}

void ImmersiveOverlayMgr::Runtime::present(Object& host) {
    host.setActive(true);
    // Parenting comes before the object lookup below, which searches through the host.
    Ad->setParent(host);
    Ad->setAnchorMin(AnchorMin);
    Ad->setAnchorMax(AnchorMax);
    Ad->setPivot(Pivot);
    Ad->setAnchoredPosition(AnchoredPos);
    Ad->setLocalScale(AppliedScale);
    AdGo = newestAdObject(host);
    // Needed on a repeated show, because Close deactivated this object.
    if (AdGo) AdGo->setActive(true);
    Ad->show();
    // Showing may reset the scale.
    Ad->setLocalScale(AppliedScale);
    IsShowing = true;
    // Set only while negative, so hiding and showing the same advert keeps the time of its first
    // show.
    if (ShownAtRealtime < 0) ShownAtRealtime = clocks::realTime();
}

void ImmersiveOverlayMgr::OverlayAdReceiver::OnAdImpression() {
    logInfo("[ImmersiveOverlayMgr] OnAdImpression adName={}", AdName);
}

void ImmersiveOverlayMgr::OverlayAdReceiver::OnAdClicked() {
    Rt.Clicked = true;
    logInfo("[ImmersiveOverlayMgr] OnAdClicked adName={}", AdName);
}

void ImmersiveOverlayMgr::OverlayAdReceiver::OnAdPaidEvent(const std::optional<AdValue>& value) {
    logInfo("[ImmersiveOverlayMgr] OnAdPaidEvent adName={}{}", AdName, logSuffix(value));
}

}  // namespace tennis
