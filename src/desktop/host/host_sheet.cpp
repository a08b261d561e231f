/*
 * Lays out, draws and handles a modal card with a row of buttons and, if it has a playing time, a
 * progress bar. Input and time do not run anything here: handle() and advance() return the
 * function that is due, or an empty one, and the caller runs it. Drawing and hit testing share
 * buttonRect(), so a button responds exactly where it is seen.
 */
#include "desktop/host/host_sheet.h"

#include <utility>

#include "desktop/host/host_style.h"

namespace tennis {
namespace {

using namespace host_style;

// Layout units from the middle of the screen.
constexpr Rect kCard{-200, -150, 400, 300};
constexpr Rect kTitle{-180, 116, 360, 24};
constexpr Rect kStage{-180, -22, 360, 130};
constexpr Rect kHeadline{-180, 64, 360, 36};
constexpr Rect kCoin{-32, -6, 64, 64};
constexpr Rect kProgress{-150, -6, 300, 5};
constexpr Rect kExplanation{-190, -78, 380, 48};
constexpr Rect kButtonRow{-180, -130, 360, 44};
constexpr float kButtonGap = 12;
constexpr float kBallDiameter = 24;
constexpr float kBallHop = 38;

// Scales by unit() about the middle of the screen. On a 1600 by 900 screen with a unit of 2,
// kTitle starts at (440, 682) and measures 720 by 48.
Rect onScreen(const Rect& units) {
    const Vec2 corner = screen::size() / 2.0f + units.min() * unit();
    return {corner.x, corner.y, units.width * unit(), units.height * unit()};
}

}  // namespace

HostSheet::HostSheet(Definition definition) : definition_(std::move(definition)) {}

std::function<void()> HostSheet::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    // Back stands for the first choice, so a sheet needs at least one, and the harmless one
    // belongs in front.
    if (event.kind == Kind::ButtonDown && event.button == Button::Back) return choices().front().act;
    if (event.kind == Kind::TouchDown) pressed_ = buttonAt(event.position);
    if (event.kind != Kind::TouchUp) return {};
    const auto pressed = std::exchange(pressed_, std::nullopt);
    // The finger has to go down and come up on the same button. The test for a press comes first
    // because two empty optionals compare equal, and a tap beside the buttons would otherwise
    // index with nothing.
    return pressed && pressed == buttonAt(event.position) ? choices()[*pressed].act : nullptr;
}

std::function<void()> HostSheet::advance(float seconds) {
    shownSeconds_ += seconds;
    // Once the time is up, each further call returns onPlayed again, so the caller has to stop
    // advancing the sheet after the first.
    return shownSeconds_ >= definition_.playSeconds ? definition_.onPlayed : nullptr;
}

Rect HostSheet::buttonRect(std::size_t index) const {
    // One gap is added to the row because each pitch includes a gap, even the last. Two choices
    // give (360 + 12) / 2 = 186, so the buttons are 174 wide and start at -180 and 6, and the
    // second ends at 180, the row's edge.
    const float pitch = (kButtonRow.width + kButtonGap) / static_cast<float>(choices().size());
    return onScreen(
        {kButtonRow.x + pitch * static_cast<float>(index), kButtonRow.y, pitch - kButtonGap, kButtonRow.height});
}

std::optional<std::size_t> HostSheet::buttonAt(Vec2 point) const {
    for (std::size_t i = 0; i < choices().size(); ++i) {
        if (buttonRect(i).contains(point)) return i;
    }
    // A point in the gap between two buttons belongs to neither.
    return std::nullopt;
}

void HostSheet::draw(Painter& painter) const {
    // Painted from back to front: the dimmed screen, then the card, then what lies on it.
    painter.drawTexture({0, 0, screen::size().x, screen::size().y}, whiteTexture(), rgb(0x040a1c, 0.72f));
    drawCard(painter, onScreen(kCard), 18, kPaper);
    drawCentred(painter, onScreen(kTitle), definition_.title, {.face = "Inter-Bold", .size = 13, .color = kAccent});
    drawStage(painter);
    drawCentred(painter, onScreen(kExplanation), definition_.explanation, {.size = 13, .color = kFaintInk});

    for (std::size_t i = 0; i < choices().size(); ++i) {
        const Choice& choice = choices()[i];
        const Color fill = choice.isMain ? kAccent : kWell;
        drawCard(painter, buttonRect(i), 12, pressed_ == i ? glm::mix(fill, kInk, 0.25f) : fill);
        drawCentred(painter, buttonRect(i), choice.caption,
                    {.face = "Inter-Bold", .size = 16, .color = choice.isMain ? kWhite : kInk});
    }
}

void HostSheet::drawStage(Painter& painter) const {
    drawCard(painter, onScreen(kStage), 12, kInk);
    drawCentred(painter, onScreen(kHeadline), definition_.headline,
                {.face = "Inter-ExtraBold", .size = 22, .color = kWhite});
    // This test also keeps drawProgress() from dividing by a playing time of 0.
    if (definition_.playSeconds > 0) {
        drawProgress(painter);
    } else {
        drawPicture(painter, "UI/Common/coin", onScreen(kCoin).center(), kCoin.width);
    }
}

// A ball bounces along a bar that fills.
void HostSheet::drawProgress(Painter& painter) const {
    Rect bar = onScreen(kProgress);
    drawCard(painter, bar, kProgress.height / 2, kAccent);
    // Capped at the full width, since the time shown can run past the playing time. The full bar
    // drawn before it stays visible as the track.
    bar.width *= std::min(1.0f, shownSeconds_ / definition_.playSeconds);
    drawCard(painter, bar, kProgress.height / 2, kBallYellow);
    // Half the diameter keeps the ball resting on the bar at its lowest. It hops twice a second:
    // the centre is 12 units up at 0 s, 50 at 0.25 s and 12 again at 0.5 s.
    const float height = kBallDiameter / 2 + kBallHop * std::abs(std::sin(shownSeconds_ * 2 * kPi));
    drawPicture(painter, kBall, bar.max() + Vec2(0, height * unit()), kBallDiameter);
}

}  // namespace tennis
