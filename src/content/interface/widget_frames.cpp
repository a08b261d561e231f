/*
 * Puts together the recurring frames of the menu screens from the basic widgets: the header with
 * its title, back button, balance and video offer, and the dialog over a dimmed screen. The
 * header's pieces are all placed within `headerBox`, so they share one strip. A dialog sets its
 * group's depth first and adds widgets afterwards, because a widget takes its depth when it is
 * created.
 */
#include "content/interface/widgets.h"
#include "screens/menus/video_offer.h"

namespace tennis {
namespace {

constexpr float kHeaderItemHeight = 38;
constexpr float kCounterWidth = 172;
constexpr float kVideoWidth = 92;
constexpr Color kScrimColor = rgb(0x030a20, 0.74f);

// `fromRight` counts inwards from the right margin, so the video button's 172 + 10 leaves a gap of
// 10 beside the counter.
Box headerSlot(float width, float fromRight) {
    return headerBox().place(Align::MiddleRight, {width, kHeaderItemHeight}, {-theme::kMargin - fromRight, 0});
}

}  // namespace

Box headerBox() {
    return Box::screen().top(theme::kHeaderHeight);
}

Box bodyBox() {
    return Box::screen().trimmed(theme::kMargin, theme::kHeaderHeight + 14, theme::kMargin, theme::kMargin);
}

MyButton& addHeader(Object& parent, std::string title) {
    addLabel(parent, "title", headerBox().trimmed(84, 0, 310, 0),
             {.text = std::move(title), .size = 26, .font = theme::kDisplay, .align = Align::MiddleLeft});
    return addButton(parent, "btBack", headerBox().place(Align::MiddleLeft, {50, 42}, {theme::kMargin, 0}),
                     {.icon = "back"});
}

CoinCounter addCoinCounter(Object& parent, std::string buttonName) {
    const Box box = headerSlot(kCounterWidth, 0);
    Surface well = theme::kWell.rounded(theme::kRound);
    well.rim = theme::kDark.rim;
    Handle<MyButton> button;
    // Without a name the handle stays empty, and a plain panel with the same surface carries the
    // icon and the digits.
    if (!buttonName.empty()) button = addButton(parent, std::move(buttonName), box, {.style = {well}});
    Object& counter = button ? button->object() : addPanel(parent, "CoinCounter", box, well).object();

    addIcon(counter, "coin", box.left(kHeaderItemHeight).inset(4));
    if (button) {
        const Box plus = box.right(kHeaderItemHeight).inset(6);
        addPanel(counter, "add", plus, theme::flat(theme::kBallYellow, theme::kRound));
        addIcon(counter, "plus", plus.inset(5), theme::kInk);
    }
    const Box digits = box.trimmed(kHeaderItemHeight, 0, button ? kHeaderItemHeight - 2 : 14, 0);
    return {addLabel(counter, "coin", digits, {.size = 15, .font = theme::kHeavy}), button};
}

void addVideoOffer(Object& parent, VideoOffer& screen) {
    const Box box = headerSlot(kVideoWidth, kCounterWidth + 10);
    Object& group = addGroup(parent, "ObjectButton");
    MyButton& button = addButton(group, "btMovie", box, {.style = theme::kRoundButton});
    screen.guiMovie = addIcon(button.object(), "video", box.left(26, 11));
    addLabel(button.object(), "caption", box.trimmed(38, 0, 8, 0), {.text = "FREE", .size = 14, .font = theme::kHeavy});
    screen.ObjectButton = group;
    screen.btMovie = button;
    screen.MovieTextures = {icon("video"), icon("video_off")};
}

void addScrim(Object& group) {
    group.setTreeLayer(theme::kDialogLayer);
    // The depth must be set before the dim is added, or the dim would be drawn at the group's
    // former depth.
    setDepth(group, theme::kDialogDepth);
    addScreenDim(group, "scrim", kScrimColor);
}

Dialog addDialog(Object& group, std::string title, Vec2 size) {
    addScrim(group);
    Object& content = addGroup(group, "content");
    // The entrance sits on `content` and not on `group`, so the scrim neither slides nor fades
    // with the panel.
    addEntrance(content);
    const Box box = Box::screen().centred(size);
    addPanel(content, "panel", box, theme::kDialog);
    addLabel(content, "title", box.top(58).inset(24, 0),
             {.text = std::move(title), .size = 24, .font = theme::kDisplay});
    addPanel(content, "rule", box.place(Align::UpperCenter, {64, 4}, {0, -54}),
             theme::flat(theme::kBallYellow).slanted(3));
    // A panel of 420 by 230 leaves a body of 372 by 88; the 78 units cut from its foot make room
    // for the buttons.
    return {.content = content, .body = box.trimmed(24, 64, 24, 78), .buttons = box.bottom(48, 22).inset(24, 0)};
}

}  // namespace tennis
