#include "desktop/host/host_sheet.h"

#include <utility>

#include "desktop/host/host_style.h"

namespace tennis {
namespace {

using namespace host_style;

// Layout units from the middle of the screen.
constexpr Rect kCard{-190, -125, 380, 250};
constexpr Rect kTitle{-170, 84, 340, 24};
constexpr Rect kHeadline{-170, 46, 340, 36};
constexpr Rect kExplanation{-165, -48, 330, 56};
constexpr Rect kProgress{-150, 10, 300, 5};
constexpr Rect kButtonRow{-166, -103, 332, 44};
constexpr float kButtonGap = 12;

Rect onScreen(const Rect& units) {
    const Vec2 corner = screen::size() / 2.0f + units.min() * unit();
    return {corner.x, corner.y, units.width * unit(), units.height * unit()};
}

}  // namespace

HostSheet::HostSheet(Definition definition) : definition_(std::move(definition)) {}

std::function<void()> HostSheet::handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::ButtonDown && event.button == Button::Back) return choices().front().act;
    if (event.kind == Kind::TouchDown) pressed_ = buttonAt(event.position);
    if (event.kind != Kind::TouchUp) return {};
    const auto pressed = std::exchange(pressed_, std::nullopt);
    return pressed && pressed == buttonAt(event.position) ? choices()[*pressed].act : nullptr;
}

std::function<void()> HostSheet::advance(float seconds) {
    shownSeconds_ += seconds;
    return shownSeconds_ >= definition_.playSeconds ? definition_.onPlayed : nullptr;
}

Rect HostSheet::buttonRect(std::size_t index) const {
    const float pitch = (kButtonRow.width + kButtonGap) / static_cast<float>(choices().size());
    return onScreen(
        {kButtonRow.x + pitch * static_cast<float>(index), kButtonRow.y, pitch - kButtonGap, kButtonRow.height});
}

std::optional<std::size_t> HostSheet::buttonAt(Vec2 point) const {
    for (std::size_t i = 0; i < choices().size(); ++i) {
        if (buttonRect(i).contains(point)) return i;
    }
    return std::nullopt;
}

void HostSheet::draw(Painter& painter) const {
    painter.drawTexture({0, 0, screen::size().x, screen::size().y}, whiteTexture(), rgb(0x040a1c, 0.72f));
    drawCard(painter, onScreen(kCard), 18, kPaper);
    drawCentred(painter, onScreen(kTitle), definition_.title, {.face = "Inter-Bold", .size = 13, .color = kAccent});
    drawCentred(painter, onScreen(kHeadline), definition_.headline, {.face = "Inter-ExtraBold", .size = 24});
    drawCentred(painter, onScreen(kExplanation), definition_.explanation, {.size = 13, .color = kFaintInk});
    drawProgress(painter);

    for (std::size_t i = 0; i < choices().size(); ++i) {
        const Choice& choice = choices()[i];
        const Color fill = choice.isMain ? kAccent : kWell;
        drawCard(painter, buttonRect(i), 12, pressed_ == i ? glm::mix(fill, kInk, 0.25f) : fill);
        drawCentred(painter, buttonRect(i), choice.caption,
                    {.face = "Inter-Bold", .size = 16, .color = choice.isMain ? kWhite : kInk});
    }
}

// A ball bounces along a bar that fills. A sheet that does not play has a plain rule there.
void HostSheet::drawProgress(Painter& painter) const {
    Rect bar = onScreen(kProgress);
    drawCard(painter, bar, kProgress.height / 2, kWell);
    if (definition_.playSeconds <= 0) return;

    bar.width *= std::min(1.0f, shownSeconds_ / definition_.playSeconds);
    drawCard(painter, bar, kProgress.height / 2, kAccent);
    const float hop = 8 + 16 * std::abs(std::sin(shownSeconds_ * 2 * kPi));
    drawBall(painter, bar.max() + Vec2(0, hop * unit()), 16 * unit());
}

}  // namespace tennis
