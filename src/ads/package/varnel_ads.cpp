/*
 * Holds the single back end passed to Use, starts it once in OnCreate, and runs the queued actions
 * when the back end reports ready. Use has to come before OnCreate: once started, a new back end
 * is ignored.
 */
#include "ads/package/varnel_ads.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace tennis {

void VarnelAds::Use(std::unique_ptr<IAdsBackend> backend) {
    if (!backend) throw std::invalid_argument("backend");
    if (_started) {
        logWarning("[VarnelAds] OnCreate 已开始，忽略再次 Use。");
        return;
    }
    _backend = std::move(backend);
}

void VarnelAds::OnCreate() {
    if (_started) return;
    if (!_backend) {
        logError("[VarnelAds] 未注册 IAdsBackend。请确保已依赖 com.varnel.ads.mobile（会自动 Use）。");
        return;
    }
    _started = true;
    _backend->Initialize([] {
        // Set before the queue runs, so an action added by a waiting one runs at once instead of
        // entering the emptied queue.
        _ready = true;
        OnReady.runWaiting();
    });
}

void VarnelAds::SetAdsEnabled(bool enabled) {
    if (enabled == _adsEnabled) return;
    _adsEnabled = enabled;
    logInfo("[VarnelAds] SetAdsEnabled={}", trueOrFalse(enabled));
    OnAdsEnabledChanged.emit(enabled);
}

}  // namespace tennis
