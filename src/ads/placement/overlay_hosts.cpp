/*
 * Keeps the adverts' host rectangles inside the screen. Hosts are gathered once from an object
 * tree by the prefix of their names and can then be re-anchored by overlay id. Each call of
 * keepOnScreen picks the hosts that are showing and due, measures what they visibly draw in
 * pixels, and shifts them by the least amount that brings them back.
 */
#include "ads/placement/overlay_hosts.h"

#include <algorithm>
#include <optional>

#include "ads/placement/keep_single.h"
#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/graphics.h"

namespace tennis {
namespace {

constexpr std::string_view kHostPrefix = "Host_";
constexpr float kSameAnchorDistance = 1e-5f;
constexpr float kFaintestAlpha = 0.01f;
constexpr float kSmallestMovePixels = 0.5f;

struct PixelBox {
    Vec2 min;
    Vec2 max;
};

// The union of the visible graphics in screen pixels, or nothing if every one is missing or nearly
// transparent.
std::optional<PixelBox> visibleExtent(const Object& host) {
    std::optional<PixelBox> extent;
    for (const Graphic* graphic : visibleGraphics(host)) {
        if (graphic->color.a < kFaintestAlpha) continue;
        const Rect rect = graphic->rect().screenRect();
        const PixelBox known = extent.value_or(PixelBox{rect.min(), rect.max()});
        extent = {glm::min(known.min, rect.min()), glm::max(known.max, rect.max())};
    }
    return extent;
}

// With a limit of 1080, the span -30 to 200 gives 30, 900 to 1100 gives -20, and a span inside
// gives 0. If both ends stick out, the low edge wins.
float shiftInside(float low, float high, float limit) {
    return low < 0 ? -low : std::min(limit - high, 0.0f);
}

// The shift is measured from the host's base position, so that it returns to zero once it is no longer needed.
void clampToScreen(LayoutRect& host) {
    const auto extent = visibleExtent(host.object());
    if (!extent) return;
    const Canvas* canvas = host.object().getInParents<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1;
    // Anchored positions are in canvas units, extents in pixels, hence the scale. A host already
    // moved by 20 pixels has that 20 taken off before the needed shift is worked out afresh.
    const Vec2 current = host.anchoredPosition * scale;
    const PixelBox base{extent->min - current, extent->max - current};
    const Vec2 wanted{shiftInside(base.min.x, base.max.x, screen::size().x),
                      shiftInside(base.min.y, base.max.y, screen::size().y)};
    const Vec2 change = glm::abs(wanted - current);
    if (std::max(change.x, change.y) >= kSmallestMovePixels) host.anchoredPosition = wanted / scale;
}

}  // namespace

void OverlayHosts::collect(Object& root) {
    for (LayoutRect* rect : root.getAllInTree<LayoutRect>()) {
        const std::string& name = rect->object().name;
        if (!name.starts_with(kHostPrefix) || name == kInterstitialHost) continue;
        _hostList.push_back({.overlayId = "overlay_" + name.substr(kHostPrefix.size()), .rt = rect});
    }
}

void OverlayHosts::setAnchors(std::string_view overlayId, Vec4 anchors) {
    // The search runs from the back, so of several hosts with one id the one collected last is
    // used.
    const auto host = std::find_if(_hostList.rbegin(), _hostList.rend(),
                                   [=](const HostState& state) { return state.overlayId == overlayId; });
    if (host == _hostList.rend() || !host->rt) return;
    const Vec2 min{anchors.x, anchors.y};
    const Vec2 max{anchors.z, anchors.w};
    if (glm::distance(host->rt->anchorMin, min) < kSameAnchorDistance &&
        glm::distance(host->rt->anchorMax, max) < kSameAnchorDistance) {
        return;
    }
    host->rt->stretch(min, max);
    // Makes the host due at the next keepOnScreen, since new anchors may put it over an edge.
    host->nextCheck = 0;
}

void OverlayHosts::keepOnScreen() {
    const double now = clocks::realTime();
    const bool screenChanged = std::exchange(lastScreenSize_, screen::size()) != screen::size();
    for (HostState& host : _hostList) {
        const bool showing = host.rt && host.rt->object().activeInScene() && KeepSingle::HasActiveChild(*host.rt);
        // While hidden this is renewed at every call, so it ends up holding the moment the host
        // appeared.
        if (!std::exchange(host.wasShowing, showing)) host.showingSince = now;
        if (!showing) continue;
        // A host is checked at every call during its first second, then every 0.25 seconds. A new
        // screen size makes all showing hosts due at once.
        if (!screenChanged && now - host.showingSince >= SettleSeconds && now < host.nextCheck) continue;
        host.nextCheck = now + CheckInterval;
        clampToScreen(*host.rt);
    }
}

}  // namespace tennis
