#include "desktop/host/host_views.h"

#include "desktop/host/host_style.h"
#include "engine/base/clock.h"
#include "engine/runtime/host_bridge.h"

namespace tennis {
namespace {

using namespace host_style;
using Position = AndroidKelvoInteract::FeatureViewPosType;

constexpr int kDepthOverTheGame = -1000;
constexpr float kNoticeSeconds = 3.5f;
constexpr float kTickSeconds = static_cast<float>(clocks::kTickSeconds);

// Viewport units. The screens keep their buttons out of these places.
constexpr Rect kBanner{0.3f, 0.006f, 0.4f, 0.06f};
constexpr Rect kNotice{0.2f, 0.003f, 0.6f, 0.044f};
constexpr Rect kSmallAdvert{0.3f, 0.265f, 0.4f, 0.45f};

Rect inPixels(const Rect& viewport) {
    const Vec2 size = screen::size();
    return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x, viewport.height * size.y};
}

// The band between two fractions of the rectangle's height, clear of its sides.
Rect bandOf(const Rect& rect, float from, float to) {
    const float margin = 14 * unit();
    return {rect.x + margin, rect.y + rect.height * from, rect.width - 2 * margin, rect.height * (to - from)};
}

void drawSmallAdvert(Painter& painter) {
    const Rect card = inPixels(kSmallAdvert);
    drawCard(painter, card, 16, kPaper);
    drawBall(painter, bandOf(card, 0.58f, 0.9f).center(), 52 * unit());
    drawCentred(painter, bandOf(card, 0.38f, 0.56f), "Thanks for playing", {.face = "Inter-ExtraBold", .size = 22});
    drawCentred(painter, bandOf(card, 0.08f, 0.36f), "This is a test advert.\nOn a phone, a real one would stand here.",
                {.size = 13, .color = kFaintInk});
}

}  // namespace

void HostViews::showNotice(std::string text) {
    notice_ = std::move(text);
    noticeSecondsLeft_ = kNoticeSeconds;
}

void HostViews::openSheet(HostSheet::Definition definition) {
    if (sheet_) return;
    sheet_.emplace(std::move(definition));
    host::postFocus(false);
    input::setInterceptor([this](const InputEvent& event) {
        endSheetWith(sheet_->handle(event));
        return true;
    });
}

// The outcome's messages reach the game before the focus does, as they would on a phone.
void HostViews::endSheetWith(const std::function<void()>& outcome) {
    if (!outcome) return;
    sheet_.reset();
    input::setInterceptor(nullptr);
    outcome();
    host::postFocus(true);
}

void HostViews::onUpdate() {
    noticeSecondsLeft_ = std::max(0.0f, noticeSecondsLeft_ - kTickSeconds);
    if (sheet_) endSheetWith(sheet_->advance(kTickSeconds));
}

void HostViews::onDestroy() {
    input::setInterceptor(nullptr);
}

Rect HostViews::bannerRect() const {
    Rect place = kBanner;
    if (banner == Position::LEFT || banner == Position::Bottom_Left) place.x = place.y;
    if (banner == Position::RIGHT) place.x = 1 - place.width - place.y;
    return inPixels(place);
}

Rect HostViews::noticeRect() const {
    return inPixels(kNotice);
}

std::vector<Rect> HostViews::coveredRects() const {
    std::vector<Rect> rects;
    if (banner) rects.push_back(bannerRect());
    if (showsSmallAdvert) rects.push_back(inPixels(kSmallAdvert));
    if (noticeSecondsLeft_ > 0) rects.push_back(noticeRect());
    return rects;
}

void HostViews::onInterfacePass(Painter& painter) {
    painter.setDepth(kDepthOverTheGame);
    if (banner) {
        drawCard(painter, bannerRect(), 8, rgb(0x0a1838, 0.8f));
        drawCentred(painter, bannerRect(), "Test banner  ·  an advert goes here on a phone",
                    {.size = 11, .color = rgb(0x9db2dc)});
    }
    if (showsSmallAdvert) drawSmallAdvert(painter);
    if (noticeSecondsLeft_ > 0) {
        drawCard(painter, noticeRect(), 8, kPaper);
        drawCentred(painter, noticeRect(), notice_, {.face = "Inter-SemiBold", .size = 12});
    }
    if (sheet_) sheet_->draw(painter);
}

}  // namespace tennis
