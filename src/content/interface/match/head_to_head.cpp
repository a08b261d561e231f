/*
 * Lays out the card with both portraits, the statistics and the score, and hands the labels that
 * change to the caller's objects. The boxes derive from headToHeadBox, unless a heading is given
 * another card, so a new card size moves the portraits, the rows and, through underHeadToHead,
 * what stands below. addHeadToHead goes before addGamesLine and addSetRows, since its panel fills
 * the card and belongs behind the score.
 */
#include "content/interface/match/head_to_head.h"

#include <array>

#include "content/interface/match/column_text.h"
#include "core/game_data.h"
#include "core/store.h"
#include "engine/base/screen.h"
#include "match/flow/game_rule.h"
#include "screens/match/the_same_part.h"
#include "screens/match/ui_playing_controller.h"

namespace tennis {
namespace {

constexpr float kSideWidth = 132;
constexpr float kScoreHeight = 60;
constexpr float kSetWidth = 32;
// Where the card stands when the screen is not too wide for it, in fractions of the screen's width.
constexpr float kCardLeft = 0.1f;
constexpr float kCardWidth = 0.81f;
constexpr float kWidestCard = 720;  // design units: a little more than on a 16:9 screen

// Names one line of the table by pointers to members, so that addStatistics can fill the two label
// fields of whichever object it is given.
struct StatisticsRow {
    std::string_view caption;
    Handle<GUIText> StatisticsTexts::*player;
    Handle<GUIText> StatisticsTexts::*opponent;
};

constexpr std::array kStatisticsRows{
    StatisticsRow{"FIRST SERVES IN", &StatisticsTexts::guiFirstServe_Player, &StatisticsTexts::guiFirstServe_AI},
    StatisticsRow{"ACES", &StatisticsTexts::guiAces_Player, &StatisticsTexts::guiAces_AI},
    StatisticsRow{"FASTEST SERVE", &StatisticsTexts::guiFastestServe_Player, &StatisticsTexts::guiFastestServe_AI},
    StatisticsRow{"POINTS WON", &StatisticsTexts::guiTotalPointsWon_Player, &StatisticsTexts::guiTotalPointsWon_AI},
    StatisticsRow{"BREAK POINTS", &StatisticsTexts::guiBreakPoint_Player, &StatisticsTexts::guiBreakPoint_AI},
};

constexpr Surface kGoldPlate{.top = rgb(0xffe68f), .bottom = rgb(0xf2b02c), .rim = rgb(0xffffff, 0.8f)};

// Dresses the heading of a result for whoever has won.
struct VerdictLook : Component {
    Handle<GUIText> words;
    Handle<GUITexture> gold;

    // Runs every frame, so the look follows lastWinner without being told of a change. The label's
    // own alpha is kept, or a fade on the heading would be undone here.
    void onLateUpdate() override {
        const bool won = GameRule::lastWinner == GameRule::PLAYER;
        words->m_Color = Color(Vec3(won ? theme::kInk : kWhite), words->m_Color.a);
        gold->setEnabled(won);
    }
};

// The plate is 44 high and raised by 24, so it stands 24 above the card's edge and reaches 20 into
// it.
Box headingBox(const Box& card) {
    return card.place(Align::UpperCenter, {264, 44}, {0, 24});
}

// The 32 at the top clears the 20 units that the heading takes from the card, with 12 to spare.
Box contentBox() {
    return headToHeadBox().trimmed(16, 32, 16, 14);
}

Box middleBox() {
    return contentBox().inset(kSideWidth + 14, 0);
}

// From the foot up, the name takes 37 units, the coloured strip 37 to 40, and the picture begins
// at 40, after its inset of 4.
GUIText& addContestant(Object& parent, const Box& side, int character, std::string name, Color colour) {
    const Box card = side.centred({kSideWidth, kSideWidth + 36});
    addPanel(parent, "card", card, theme::kCard.rounded(8));
    addPicture(parent, "portrait", card.top(kSideWidth).inset(4),
               loadTexture(Store::portraitPath(GameData::readSex(), character)));
    addPanel(parent, "side", card.bottom(3, 37).inset(4, 0), theme::flat(colour));
    return addLabel(parent, "name", card.bottom(37), {.text = std::move(name), .size = 17, .font = theme::kDisplay});
}

void addStatistics(Object& parent, StatisticsTexts& texts) {
    const Box table = middleBox().trimmed(0, kScoreHeight + 10, 0, 0);
    for (int index = 0; const auto& [caption, player, opponent] : kStatisticsRows) {
        const Box row = table.row(index++, kStatisticsRows.size(), 4);
        addPanel(parent, "row", row, theme::kWell.rounded(6));
        addLabel(parent, "caption", row, {.text = std::string(caption), .size = 11, .color = theme::kMist});
        texts.*player = addLabel(parent, "player", row.inset(12, 0),
                                 {.size = 15, .font = theme::kHeavy, .align = Align::MiddleLeft});
        texts.*opponent = addLabel(parent, "opponent", row.inset(12, 0),
                                   {.size = 15, .font = theme::kHeavy, .align = Align::MiddleRight});
    }
}

struct SetRow {
    Object& group;
    GUIText& name;
    GUIText& sets;
};

// The figures of all sets are one ColumnText over the plates: the text "6 4" puts 6 on the first
// plate and 4 on the second.
SetRow addSetRow(Object& parent, const Box& row, std::string name, Color colour) {
    Object& group = addGroup(parent, "SetRow");
    addPanel(group, "plate", row, theme::flat(rgb(0x2a58a8, 0.55f), 6));
    addPanel(group, "side", row.left(3, 10).inset(0, 7), theme::flat(colour, theme::kRound));
    GUIText& label = addLabel(group, "name", row.trimmed(21, 0, 0, 0),
                              {.text = std::move(name), .size = 15, .align = Align::MiddleLeft});

    const Box cells = row.right(kMaxSets * kSetWidth, 2);
    for (int set = 0; set < kMaxSets; ++set) {
        addPanel(group, "cell", cells.column(set, kMaxSets).inset(1.5f, 3), theme::flat(theme::kInk, 4));
    }
    // An empty label holds the place and the depth of the figures.
    const GUIText& place =
        addLabel(group, "sets", cells, {.size = 16, .font = theme::kHeavy, .align = Align::MiddleLeft});
    auto& sets = place.object().add<ColumnText>();
    sets.m_Font = place.m_Font;
    sets.m_Color = theme::kBallYellow;
    // ColumnText counts in pixels while kSetWidth is in design units, so the pitch is taken from
    // the box in pixels.
    sets.pitch = cells.pixels.width / kMaxSets;
    return {group, label, sets};
}

}  // namespace

// On a wide screen it keeps this width, so that the names stay near their figures.
Box headToHeadBox() {
    // Only the width is capped. On a screen 1000 units wide the card would be 810, so it becomes
    // 720 about the same middle, from 145 to 865.
    const Box stretched = Box::screen().part(kCardLeft, 0.32f, kCardWidth, 0.6f);
    if (stretched.size().x <= kWidestCard) return stretched;
    return stretched.centred({kWidestCard, stretched.size().y});
}

// Gives x back while the card is not capped. On a screen 1000 units wide, 0.7 becomes (145 + 0.6 /
// 0.81 * 720) / 1000, about 0.68.
float underHeadToHead(float x) {
    const Rect card = headToHeadBox().pixels;
    return (card.x + (x - kCardLeft) / kCardWidth * card.width) / screen::size().x;
}

// A width has no origin to shift, so only the scale applies.
float widthUnderHeadToHead(float width) {
    return width / kCardWidth * headToHeadBox().pixels.width / screen::size().x;
}

GUIText& addHeading(Object& parent, std::string text, const Box& card) {
    const Box box = headingBox(card);
    for (const float side : {-1.0f, 1.0f}) {
        // Each flash spans 127 to 145 units from the middle, and the plate, added after it, covers
        // the part up to 132.
        addPanel(parent, "flash", box.centred({18, 44}, {side * 136, 0}), theme::flat(theme::kBallYellow).slanted(10));
    }
    addPanel(parent, "headingPlate", box, theme::kBlue.slanted(10));
    return addLabel(parent, "heading", box.inset(20, 0),
                    {.text = std::move(text), .size = 26, .font = theme::kDisplay});
}

GUIText& addVerdict(Object& parent) {
    auto& look = parent.add<VerdictLook>();
    look.words = addHeading(parent, "");
    look.gold = addPanel(parent, "gold", headingBox(headToHeadBox()), kGoldPlate.slanted(10));
    // The gold plate is added last and would hide the words, so the two trade depths.
    std::swap(look.gold->object().localPosition.z, look.words->object().localPosition.z);
    return *look.words;
}

GUIText& addHeadToHead(Object& parent, StatisticsTexts& texts) {
    addPanel(parent, "panel", headToHeadBox(), theme::kDialog);
    addStatistics(parent, texts);
    texts.guiName_AI =
        addContestant(parent, contentBox().right(kSideWidth), UI_Playing_Controller::opponent(), "", theme::kCoral);
    return addContestant(parent, contentBox().left(kSideWidth), GameData::readChooseWhichPlayer(), "You", theme::kSky);
}

// Takes the same strip as addSetRows, so a panel that has both needs them in groups that can be
// hidden apart.
GamesLine addGamesLine(Object& parent) {
    const Box line = middleBox().top(kScoreHeight).inset(0, 5);
    addPanel(parent, "plate", line.inset(0, 6), theme::flat(rgb(0x2a58a8, 0.55f), 6));
    addPanel(parent, "gamesPlate", line.centred({124, line.size().y}), theme::kYellow.rounded(8));
    // Halves what the yellow plate leaves: on a card of 720 the strip is 396 and each name gets
    // 136.
    const float nameWidth = (line.size().x - 124) / 2;
    addLabel(parent, "you", line.left(nameWidth), {.text = "You", .size = 15});
    return {addLabel(parent, "games", line, {.size = 32, .font = theme::kHeavy, .color = theme::kInk}),
            addLabel(parent, "opponent", line.right(nameWidth), {.size = 15})};
}

// The block gets each row's whole group, so hiding one takes its plates, name and figures with it.
void addSetRows(Object& parent, TheSamePart& block) {
    const Box rows = middleBox().top(kScoreHeight);
    const SetRow player = addSetRow(parent, rows.row(0, 2, 2), "You", theme::kSky);
    block.objectPlayerSets = player.group;
    block.guiSetsPlayer = player.sets;
    const SetRow opponent = addSetRow(parent, rows.row(1, 2, 2), "", theme::kCoral);
    block.objectAISets = opponent.group;
    block.guiSetsAI = opponent.sets;
    block.scoresNameAI = opponent.name;
}

}  // namespace tennis
