/*
 * Divides the store screen into the boxes that its builders share, each cut from the one before:
 * body, stage, model picture.
 */
#include "content/interface/store/store_layout.h"

namespace tennis {
namespace {

// Viewport units.
constexpr float kAboveBanner = 0.085f;
constexpr float kStageRight = 0.335f;

constexpr float kStageFootHeight = 28;

}  // namespace

Box bodyAboveBanner() {
    return Box::screen()
        .part(0, kAboveBanner, 1, 1 - kAboveBanner)
        .trimmed(theme::kMargin, theme::kHeaderHeight + 14, theme::kMargin, 0);
}

// The body already starts one margin in, so the margin is taken off the width to put the right
// edge at 33.5% of the screen: 321.6 on a width of 960.
Box stageBox() {
    const Box body = bodyAboveBanner();
    return body.left(Box::screen().size().x * kStageRight - theme::kMargin).snapped();
}

Box modelBox() {
    return stageBox().trimmed(1, 1, 1, kStageFootHeight).snapped();
}

void addAnswers(const Dialog& dialog, Handle<MyButton>& yes, Handle<MyButton>& no, const theme::ButtonStyle& yesStyle) {
    no = addButton(dialog.content, "btNo", dialog.buttons.column(0, 2, 16), {.caption = "NO"});
    yes = addButton(dialog.content, "btYes", dialog.buttons.column(1, 2, 16), {.caption = "YES", .style = yesStyle});
}

}  // namespace tennis
