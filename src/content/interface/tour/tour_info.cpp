/*
 * Lays out a tournament's page: the draw with its bracket and cup on the left, the next opponent
 * on the right, and the stakes and the play button along the foot. `addTourInfo` divides the body
 * into boxes, and each helper fills one of them and stores the parts that change in the shared
 * `UI_TourInfo`. Labels built without a text are among those stored parts.
 */
#include "content/interface/tour/tour_info.h"

#include <array>

#include "content/interface/tour/bracket_view.h"
#include "content/interface/widgets.h"
#include "screens/menus/ui_process_show.h"
#include "screens/menus/ui_tour_info.h"

namespace tennis {
namespace {

// These three are used on both sides of each gap, for the part that gives way and for the part
// that fills the space, so a change here moves both together.
constexpr float kFootHeight = 60;
constexpr float kGap = 12;
constexpr float kPlayWidth = 190;
constexpr Surface kAbilityBar{.top = rgb(0x9fe0ff), .bottom = rgb(0x3f9cf0), .radius = theme::kRound};

// Pairs a caption with the member of the screen that is to hold its bar, so that one loop can
// build the rows and store each bar in its own field.
struct AbilityRow {
    std::string_view caption;
    Handle<GUITexture> UI_TourInfo::*bar;
};

constexpr std::array kAbilityRows{
    AbilityRow{"FOREHAND", &UI_TourInfo::textureCapForehand},
    AbilityRow{"BACKHAND", &UI_TourInfo::textureCapBackhand},
    AbilityRow{"SERVICE", &UI_TourInfo::textureCapServeice},
    AbilityRow{"SPEED", &UI_TourInfo::textureCapSpeed},
};

void addCaption(Object& parent, const Box& box, std::string text) {
    addLabel(parent, "caption", box,
             {.text = std::move(text),
              .size = 14,
              .font = theme::kDisplay,
              .color = theme::kSky,
              .align = Align::MiddleLeft});
}

void addDraw(Object& parent, UI_TourInfo& screen, const Box& box) {
    addPanel(parent, "DrawPanel", box);
    const Box content = box.inset(18, 10);
    addCaption(parent, content.top(26), "THE DRAW");
    // Shares the caption's strip, aligned to the opposite end.
    screen.difficulty =
        addLabel(parent, "difficulty", content.top(26),
                 {.size = 13, .font = theme::kMedium, .color = theme::kMist, .align = Align::MiddleRight});

    // The bracket's lanes reach beyond its box: their heads end about 12 + 18 = 30 units above the
    // top line, and their feet lie below the lowest lines. Of the 58 units at the top the caption
    // takes 26, which leaves 32 for the heads.
    const Box chart = content.trimmed(0, 58, 0, 14);
    // The cup hangs 12 units over the chart's right edge, which the panel's inset of 18 still
    // contains. It reaches 92 units inwards and the bracket stops at 84, so the champion's line
    // ends just inside the cup's square.
    const Box cup = chart.right(104, -12).fit(1);
    addIcon(parent, "glow", cup.inset(-14), theme::kCourtBlue);
    screen.guiCup = addPicture(parent, "guiCup", cup);
    screen.cupNoWin = {icon("cup_slam"), icon("cup_1000")};
    screen.uiProcessShow = addBracket(parent, chart.trimmed(0, 0, 84, 0));
}

void addOpponent(Object& parent, UI_TourInfo& screen, const Box& box) {
    addPanel(parent, "OpponentPanel", box);
    const Box content = box.inset(18, 10);
    addCaption(parent, content.top(26), "NEXT OPPONENT");

    const Box details = content.trimmed(0, 32, 0, 6);
    // The profile takes the upper 52% and the abilities the lower 44%, with 4% between them.
    const Box profile = details.part(0, 0.48f, 1, 0.52f);
    // The square is as high as the profile, unless that would leave less than 170 units beside it.
    // The words thus keep at least 170 - 14 = 156, enough for the badge of 96.
    const Box frame = profile.trimmed(0, 0, 170, 0).fit(1, Align::MiddleLeft);
    addPanel(parent, "frame", frame, theme::kCard.rounded(6));
    screen.objectAI = addPicture(parent, "objectAI", frame.inset(3)).object();
    const Box words = profile.trimmed(frame.size().x + 14, 0, 0, 0);
    // The name goes 16 units above the middle and the badge 16 below it, so their centres are 32
    // apart.
    screen.AIname = addLabel(parent, "AIname", words.moved({0, 16}),
                             {.size = 18, .font = theme::kDisplay, .align = Align::MiddleLeft});
    const Box badge = words.place(Align::MiddleLeft, {96, 26}, {0, -16});
    addPanel(parent, "badge", badge, theme::kBlue.slanted(6));
    screen.rank = addLabel(parent, "rank", badge, {.size = 14, .font = theme::kHeavy});

    const Box abilities = details.part(0, 0, 1, 0.44f);
    for (int index = 0; const auto& [caption, bar] : kAbilityRows) {
        const Box row = abilities.row(index++, kAbilityRows.size());
        addLabel(parent, "ability", row,
                 {.text = std::string(caption), .size = 11, .color = theme::kMist, .align = Align::MiddleLeft});
        // The 82 units taken off the row's width are left for the caption. The bar is built at the
        // track's full length, less 2 units all round.
        const Box track = row.place(Align::MiddleRight, {row.size().x - 82, 14});
        addPanel(parent, "track", track, theme::kWell.rounded(theme::kRound));
        screen.*bar = addPanel(parent, "bar", track.inset(2), kAbilityBar);
    }
}

void addStakes(Object& parent, UI_TourInfo& screen, const Box& box) {
    addPanel(parent, "StakesPanel", box);
    const Box prize = box.column(0, 2).inset(16, 0);
    addIcon(parent, "trophy", prize.left(26), theme::kGold);
    screen.prize = addLabel(parent, "prize", prize.trimmed(36, 0, 0, 0),
                            {.size = 19, .font = theme::kHeavy, .color = theme::kGold, .align = Align::MiddleLeft});

    const Box stage = box.inset(10).right(256);
    addPanel(parent, "well", stage, theme::kWell);
    screen.objectMoneyTexture = addIcon(parent, "coin", stage.left(24, 12)).object();
    screen.costCoin = addLabel(parent, "costCoin", stage.trimmed(12, 0, 0, 0), {.size = 17, .font = theme::kHeavy});
}

// Both faces are drawn for the same box, so that one can replace the other on the button without a
// change of size.
void addPlayButton(Object& parent, UI_TourInfo& screen, const Box& box) {
    screen.btPlay = addButton(parent, "btPlay", box, {.caption = "PLAY", .icon = "play", .style = theme::kPrimary});
    screen.guiPlayButton = screen.btPlay->object().require<GUITexture>();
    // Green once the entry is paid for.
    Surface paid = theme::kYellow;
    // Only the two colours differ from the copied yellow surface, so the rest of its shape stays
    // the same.
    paid.top = rgb(0x9dffcf);
    paid.bottom = rgb(0x35cf8c);
    screen.playButton = {faceTexture(box, theme::kYellow), faceTexture(box, paid)};
}

}  // namespace

UI_TourInfo& addTourInfo(Object& tourHolder) {
    Object& root = addGroup(tourHolder, "TourInfo");
    auto& screen = root.add<UI_TourInfo>();
    screen.oParent = tourHolder;
    addEntrance(root, {0, 0});

    screen.btBack = addHeader(root, "");
    // The title is looked up by name among the root's children, so this has to come after
    // `addHeader`.
    screen.tournamentName = root.findChild("title")->require<GUIText>();
    const CoinCounter counter = addCoinCounter(root);
    screen.coin = counter.amount;
    screen.btBuyCoin = counter.button;
    addVideoOffer(root, screen);

    // Leaves 60 + 12 = 72 units at the bottom: the foot's height and the gap above it.
    const Box panels = bodyBox().trimmed(0, 0, 0, kFootHeight + kGap);
    addDraw(root, screen, panels.part(0, 0, 0.55f, 1));
    // The gap is taken from the opponent's side alone, so the draw keeps its full 55%.
    addOpponent(root, screen, panels.part(0.55f, 0, 0.45f, 1).trimmed(kGap, 0, 0, 0));
    const Box foot = bodyBox().bottom(kFootHeight);
    addStakes(root, screen, foot.trimmed(0, 0, kPlayWidth + kGap, 0));
    addPlayButton(root, screen, foot.right(kPlayWidth));
    return screen;
}

}  // namespace tennis
