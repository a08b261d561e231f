#include "desktop/host/host_views.h"

#include "ads/placement/keep_single.h"
#include "desktop/ad_sdk/ad_artwork.h"
#include "desktop/host/host_style.h"
#include "engine/base/clock.h"
#include "engine/runtime/host_bridge.h"
#include "ui_toolkit/screen_dim.h"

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
constexpr float kBannerCorner = 5;
constexpr float kBannerEdge = 1.5f;  // a dark rim that sets the banner off from whatever is behind it
constexpr Color kBannerEdgeColour = rgb(0x040a1c, 0.35f);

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

// As the stand-in network's own adverts look: an invented brand, marked with the badge.
void drawBanner(Painter& painter, const Rect& card, int brand) {
    const float edge = kBannerEdge * unit();
    drawCard(painter, {card.x - edge, card.y - edge, card.width + 2 * edge, card.height + 2 * edge},
             kBannerCorner + kBannerEdge, kBannerEdgeColour);
    for (const auto& [picture, rect, colour] : composeArtwork(brand, card.width / card.height)) {
        const Rect place{card.x + rect.x * card.width, card.y + rect.y * card.width, rect.width * card.width,
                         rect.height * card.width};
        if (picture.empty()) {
            drawCard(painter, place, kBannerCorner, colour);
        } else {
            painter.drawTexture(flipped(place), loadTexture(picture), colour);
        }
    }
}

// The banner stands over the game, so whatever darkens the game must darken the banner too.
void dimAsTheGame(Painter& painter, const Rect& card) {
    const float edge = kBannerEdge * unit();
    const Rect whole{card.x - edge, card.y - edge, card.width + 2 * edge, card.height + 2 * edge};
    for (const Color& dim : ScreenDim::showing()) {
        drawCard(painter, whole, kBannerCorner + kBannerEdge, dim);
    }
}

void drawSmallAdvert(Painter& painter, const Rect& card) {
    drawCard(painter, card, 16, kPaper);
    drawPicture(painter, kBall, bandOf(card, 0.58f, 0.9f).center(), 52);
    drawCentred(painter, bandOf(card, 0.38f, 0.56f), "Thanks for playing", {.face = "Inter-ExtraBold", .size = 22});
    drawCentred(painter, bandOf(card, 0.08f, 0.36f), "This is a test advert.\nOn a phone, a real one would stand here.",
                {.size = 13, .color = kFaintInk});
}

}  // namespace

void HostViews::showBanner(Position position) {
    if (!banner) ++bannerBrand_;
    banner = position;
}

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
    if (layout.banner) {
        drawBanner(painter, *layout.banner, bannerBrand_);
        dimAsTheGame(painter, *layout.banner);
    }
    if (layout.smallAdvert) drawSmallAdvert(painter, *layout.smallAdvert);
    if (layout.notice) {
        drawCard(painter, *layout.notice, kNoticeSize.y / 2, kPaper);
        drawCentred(painter, *layout.notice, notice_, {.face = "Inter-SemiBold", .size = 12});
    }
    if (sheet_) sheet_->draw(painter);
}

}  // namespace tennis
