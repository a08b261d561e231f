#include "desktop/host/host_views.h"

#include "ads/placement/keep_single.h"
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

// Layout units. The screens keep the middle two fifths of their bottom edge free for these.
constexpr Vec2 kBannerSize{290, 26};
constexpr Vec2 kNoticeSize{320, 20};
constexpr float kEdgeGap = 3;

// The quit dialog frames this part of the screen.
Rect smallAdvertRect() {
    const Vec2 size = screen::size();
    return {0.3f * size.x, 0.265f * size.y, 0.4f * size.x, 0.45f * size.y};
}

// `across` runs from 0 at the left of the screen to 1 at its right.
Rect atBottomEdge(Vec2 sizeUnits, float across) {
    const Vec2 size = sizeUnits * unit();
    const float gap = kEdgeGap * unit();
    return {glm::mix(gap, screen::size().x - size.x - gap, across), gap, size.x, size.y};
}

Rect bannerRect(Position position) {
    const bool left = position == Position::LEFT || position == Position::Bottom_Left;
    return atBottomEdge(kBannerSize, left ? 0 : position == Position::RIGHT ? 1 : 0.5f);
}

Rect noticeRect() {
    return atBottomEdge(kNoticeSize, 0.5f);
}

// The band between two fractions of the rectangle's height, clear of its sides.
Rect bandOf(const Rect& rect, float from, float to) {
    const float margin = 14 * unit();
    return {rect.x + margin, rect.y + rect.height * from, rect.width - 2 * margin, rect.height * (to - from)};
}

void drawBanner(Painter& painter, const Rect& card) {
    drawCard(painter, card, kBannerSize.y / 2, rgb(0x0a1838));
    drawPicture(painter, kBall, card.min() + card.height / 2, 16);
    drawCentred(painter, {card.x + card.height / 2, card.y, card.width - card.height / 2, card.height},
                "Test banner  ·  an advert goes here on a phone", {.size = 11, .color = rgb(0x9db2dc)});
}

void drawSmallAdvert(Painter& painter, const Rect& card) {
    drawCard(painter, card, 16, kPaper);
    drawPicture(painter, kBall, bandOf(card, 0.58f, 0.9f).center(), 52);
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

// The interstitial has the screen to itself, and a notice borrows the banner's place.
HostViews::Layout HostViews::layOut() const {
    Layout layout;
    if (KeepSingle::IsGuiInputBlocked()) return layout;
    if (noticeSecondsLeft_ > 0) layout.notice = noticeRect();
    if (banner && !layout.notice) layout.banner = bannerRect(*banner);
    if (showsSmallAdvert) layout.smallAdvert = smallAdvertRect();
    return layout;
}

void HostViews::onInterfacePass(Painter& painter) {
    painter.setDepth(kDepthOverTheGame);
    const Layout layout = layOut();
    if (layout.banner) drawBanner(painter, *layout.banner);
    if (layout.smallAdvert) drawSmallAdvert(painter, *layout.smallAdvert);
    if (layout.notice) {
        drawCard(painter, *layout.notice, kNoticeSize.y / 2, kPaper);
        drawCentred(painter, *layout.notice, notice_, {.face = "Inter-SemiBold", .size = 12});
    }
    if (sheet_) sheet_->draw(painter);
}

}  // namespace tennis
