/*
 * Judges whether an advert can be seen and reports impressions, payment and clicks to its loader.
 * Until one impression has been reported, each update adds to a timer that samples viewability
 * about once a second; the first touch is followed for taps throughout. Both rely on geometry
 * supplied by the subclasses and on coverAt(), which asks the canvas what lies on top. The artwork
 * has to be built first, because the builds add the collider that isClickable() requires.
 */
#include "desktop/ad_sdk/ad_view.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/clock.h"
#include "engine/base/screen.h"
#include "engine/canvas/canvas_events.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr float kSecondsToAnImpression = 1;
constexpr float kWidestDegrees = 65;
constexpr float kLeastShareOnScreen = 0.5f;
constexpr float kLeastShareOfScreen = 0.001f;
// A finger that travels farther, as a share of the screen's height, is playing a stroke.
constexpr float kLongestTap = 0.03f;

AdCheckResult verdict(bool passed, const char* failure, std::string message = {}) {
    return {.passed = passed, .status = passed ? "Viewable" : failure, .message = std::move(message)};
}

float areaOf(Vec2 size) {
    return size.x * size.y;
}

}  // namespace

void AdView::setAspectRatio(float ratio) {
    // Stored before build(), because the builds read aspectRatio() to work out the advert's
    // height.
    aspectRatio_ = ratio;
    for (Object* layer : object().children()) {
        layer->setActive(false);
        layer->destroy();
    }
    build(composeArtwork(brandNumber_, ratio));
}

void AdView::setScale(float scale) {
    object().localScale = Vec3(scale);
}

AdCheckResult AdView::check(AdCheck which) const {
    const Rect rect = screenRect();
    // The area of the part inside the screen. The outer max stops a negative overlap from
    // counting: a rectangle from x = -300 to -100 is clipped to 0 and -100, so its width becomes 0
    // instead of -100.
    const float pixelsSeen = areaOf(glm::max(glm::min(rect.max(), screen::size()) - glm::max(rect.min(), 0.0f), 0.0f));
    switch (which) {
        case AdCheck::Visible: return verdict(object().activeInScene(), "Hidden");
        case AdCheck::Angle:
            return verdict(degreesFromHeadOn() <= kWidestDegrees, "TooOblique",
                           fmt::format("{:.0f} degrees", degreesFromHeadOn()));
        // Strictly more than half, so an empty rectangle fails as well: 0 is not above 0.
        case AdCheck::OnScreen: return verdict(pixelsSeen > areaOf(rect.size()) * kLeastShareOnScreen, "OffScreen");
        case AdCheck::Area: {
            const float share = pixelsSeen / areaOf(screen::size());
            return verdict(share >= kLeastShareOfScreen, "TooSmall", fmt::format("{:.1f}% of the screen", share * 100));
        }
        case AdCheck::Occlusion: break;
    }
    const Object* cover = coverAt(rect.center());
    return verdict(!cover, "Covered", cover ? cover->name : "");
}

bool AdView::isViewable() const {
    return std::ranges::all_of(kAdChecks, [this](AdCheck which) { return check(which).passed; });
}

bool AdView::isClickable() const {
    return object().require<Collider>().isActiveAndEnabled();
}

void AdView::onUpdate() {
    if (!impressionReported_) watchForImpression();
    watchForClick();
}

void AdView::watchForImpression() {
    secondsOnShow_ += clocks::realDelta();
    if (secondsOnShow_ < kSecondsToAnImpression) return;
    // Restarts whether or not the check passes, so an advert that fails now is judged again a full
    // second later.
    secondsOnShow_ = 0;
    if (!isViewable()) return;
    impressionReported_ = true;
    loader_.onImpression();
    loader_.onPaid(AdValue{.currencyCode = "USD", .valueMicros = 1200, .precision = AdValuePrecision::Estimated});
}

void AdView::watchForClick() {
    if (input::touchCount() == 0) return;
    const Touch& touch = input::touches().front();
    if (touch.phase == TouchPhase::Began) pressedAt_ = touch.position;
    if (touch.phase != TouchPhase::Ended) return;
    // Taking the press out here lets it count for one release at most. On a screen 1000 high, the
    // finger may end up to 30 away from it.
    const auto start = std::exchange(pressedAt_, std::nullopt);
    if (!start || glm::distance(*start, touch.position) > kLongestTap * screen::size().y) return;
    if (isClickable() && isUnder(*start) && !coverAt(*start)) loader_.onClicked();
}

// The canvas element that hides this advert at a point of the screen, if any.
const Object* AdView::coverAt(Vec2 point) const {
    const CanvasEvents* events = CanvasEvents::current();
    if (!events) return nullptr;
    const auto hits = events->raycastAll(point);
    // Only the frontmost hit matters, and the advert's own layers do not count as cover.
    return hits.empty() || hits.front().object->isInside(object()) ? nullptr : hits.front().object.get();
}

}  // namespace tennis
