/*
 * Builds the panels for a pause, a break between games and the end of a match, under one root that
 * starts inactive. GameOver_UI holds a handle to each, and panels reach one another through
 * handles copied from it while building. The pause, break and tour-match panels bring only a
 * heading and buttons to the card from addStatisticsBlock, while the quick match builds its own
 * card. buildResultPanels must therefore keep its order: the tour results before the tour-match
 * end, and the withdraw dialog after the panels it links to.
 */
#include "ads/placement/win_ad_control.h"
#include "content/interface/match/head_to_head.h"
#include "content/interface/match/match_screens.h"
#include "content/interface/match/tour_results.h"
#include "match/flow/game_rule.h"
#include "screens/match/all_game_over.h"
#include "screens/match/game_finish.h"
#include "screens/match/game_over_ui.h"
#include "screens/match/game_pause.h"
#include "screens/match/quick_play_game_over.h"
#include "screens/match/single_game_over.h"
#include "screens/match/the_same_part.h"
#include "screens/menus/ui_set_buy_coin_creator.h"

namespace tennis {
namespace {

constexpr Color kShade = rgb(0x040c24, 0.5f);

// The three places along the foot of the card.
constexpr float kLeft = 0.1f;
constexpr float kMiddle = 0.4f;
constexpr float kRight = 0.7f;

// Each place is 0.21 wide, so the left one begins at the card's left edge, 0.1, and the right one
// ends at its right edge, 0.91. The top, at 0.29, leaves 0.03 below the card.
Box footBox(float x) {
    return Box::screen().part(underHeadToHead(x), 0.19f, widthUnderHeadToHead(0.21f), 0.1f);
}

// The logic stands some buttons at fractions of the screen's width, and these are then taken under the card.
struct KeptUnderCard : Component {
    // The x that this component set last, which tells its own placing from a new one by the logic.
    float placedX = -1;  // viewport units

    void onLateUpdate() override {
        const Vec3 position = object().position();
        // Without this test the result would be taken under the card again each frame: on a screen
        // 1000 units wide 0.70 becomes 0.68, then 0.66, creeping towards the card's middle.
        if (position.x == placedX) return;
        placedX = underHeadToHead(position.x);
        object().setPosition({placedX, position.y, position.z});
    }
};

// The logic moves some of the buttons, so their panel fades in without sliding.
Object& addFadingGroup(Object& parent, std::string name) {
    Object& group = addGroup(parent, std::move(name));
    addEntrance(group, {0, 0});
    return group;
}

Object& addShade(Object& panel) {
    return addPanel(panel, "shade", Box::screen(), theme::flat(kShade)).object();
}

TheSamePart& addStatisticsBlock(Object& root) {
    Object& group = addFadingGroup(root, "TheSamePart");
    auto& block = group.add<TheSamePart>();
    block.oParent = root;
    addShade(group);
    block.guiName_Player = addHeadToHead(group, block);
    addSetRows(group, block);
    // Both forms of the score lie in the same strip. The set rows have groups of their own and the
    // games line gets this one, so either form can be hidden alone.
    block.objectPlayerVSAI = addGroup(group, "objectPlayerVSAI");
    const GamesLine line = addGamesLine(*block.objectPlayerVSAI);
    block.textPlayerVSAI = line.games;
    block.textAIName = line.opponent;
    return block;
}

void addSoundSwitch(Object& group, BreakPanel& panel) {
    const Box box = headToHeadBox().place(Align::UpperRight, {44, 44}, {-16, 24});
    panel.btVoice = addButton(group, "btVoice", box, {.style = theme::kRoundButton});
    // The two icons lie on the same spot and are kept as objects, so that one can be hidden while
    // the other shows.
    panel.objectVoiceOn = addIcon(panel.btVoice->object(), "sound_on", box.inset(10)).object();
    panel.objectVoiceOff = addIcon(panel.btVoice->object(), "sound_off", box.inset(10), theme::kCoral).object();
}

void addSaveAndQuit(Object& group, BreakPanel& panel) {
    // Button, price plate, coin and cost share one holder, so they come and go together.
    panel.objectSaveAndQuit = addGroup(group, "objectSaveAndQuit");
    Object& holder = *panel.objectSaveAndQuit;
    const Box box = footBox(kMiddle);
    panel.btSaveAndQuit =
        addButton(holder, "btSaveAndQuit", box, {.caption = "SAVE & QUIT", .icon = "save", .textSize = 16});
    // Hangs 14 units below the button's lower edge; being 20 high, it overlaps the button by 6.
    const Box price = box.place(Align::LowerCenter, {76, 20}, {0, -14});
    addPanel(holder, "price", price, theme::kDark.rounded(theme::kRound));
    addIcon(holder, "coin", price.left(15, 6));
    addLabel(holder, "cost", price.trimmed(20, 0, 4, 0),
             {.text = GameRule::GetCoinString(GameRule::saveCostCoin), .size = 12, .color = theme::kGold});
}

// Makes what the pause and the break between games have in common. The panel's uiWithdraw is still
// unset on return, because the dialog links back to both panels and is built after them;
// buildResultPanels fills it in.
template <class Panel>
Panel& addBreakPanel(GameOver_UI& panels, std::string name, std::string heading) {
    Object& group = addFadingGroup(panels.object(), std::move(name));
    auto& panel = group.add<Panel>();
    panel.uiGameOver = panels;
    panel.uiBuyCoin = UI_SetBuyCoin_Creator::instance;
    addHeading(group, std::move(heading));
    addSoundSwitch(group, panel);
    addSaveAndQuit(group, panel);
    panel.btWithdraw = addButton(group, "btWithdraw", footBox(kLeft),
                                 {.caption = "WITHDRAW", .icon = "flag", .style = theme::kQuiet, .textSize = 16});
    panel.btContinue = addButton(group, "btContinue", footBox(kRight),
                                 {.caption = "CONTINUE", .icon = "play", .style = theme::kPrimary, .textSize = 19});
    panel.objectWithdraw = panel.btWithdraw->object();
    panel.objectContinue = panel.btContinue->object();
    for (Object* moved : {&panel.btWithdraw->object(), &panel.btContinue->object()}) {
        // footBox has already put the button under the card, so its present x counts as placed;
        // the default of -1 would have it shifted a second time.
        moved->add<KeptUnderCard>().placedX = moved->position().x;
    }
    return panel;
}

GameFinish& addTourMatchEnd(GameOver_UI& panels) {
    Object& group = addFadingGroup(panels.object(), "GameFinish");
    auto& panel = group.add<GameFinish>();
    panel.uiGameOver = panels;
    panel.uiAllGameOver = panels.uiAllGameOver;
    panel.guiWhoWin = addVerdict(group);
    // Both buttons take this one box, and their objects are kept so that the one not wanted can be
    // hidden.
    const Box box = footBox(kMiddle).centred({220, 50});
    panel.btNext = addButton(group, "btNext", box, {.caption = "NEXT MATCH", .icon = "play", .style = theme::kPrimary});
    panel.btMatchResults =
        addButton(group, "btMatchResults", box, {.caption = "RESULTS", .icon = "trophy", .style = theme::kPrimary});
    panel.objectNextRound = panel.btNext->object();
    panel.objectMatchResults = panel.btMatchResults->object();
    return panel;
}

QuickPlayGameOver& addQuickMatchEnd(Object& root) {
    Object& group = addFadingGroup(root, "QuickPlayGameOver");
    auto& panel = group.add<QuickPlayGameOver>();
    panel.oParent = root;
    panel.fuzzy = addShade(group);
    // The panel is itself the StatisticsTexts to be filled. The label that comes back is dropped,
    // as it already reads "You".
    addHeadToHead(group, panel);
    const GamesLine line = addGamesLine(group);
    panel.playerVSAIscores = line.games;
    panel.scoresNameAI = line.opponent;
    panel.guiWhoWin = addVerdict(group);

    const Box purse = footBox(kMiddle).centred({160, 44});
    addPanel(group, "purse", purse, theme::kPanel.rounded(theme::kRound));
    addIcon(group, "coin", purse.left(32, 8));
    panel.earnedMoney = addLabel(group, "earnedMoney", purse.trimmed(36, 0, 10, 0),
                                 {.size = 21, .font = theme::kHeavy, .color = theme::kGold});
    panel.btBackToMenu =
        addButton(group, "btBackToMenu", footBox(kLeft), {.caption = "MENU", .icon = "home", .textSize = 16});
    panel.btNext = addButton(group, "btNext", footBox(kRight),
                             {.caption = "PLAY AGAIN", .icon = "restart", .style = theme::kPrimary, .textSize = 18});
    return panel;
}

Withdraw& addWithdrawDialog(GameOver_UI& panels) {
    Object& group = addGroup(panels.object(), "Withdraw");
    auto& dialog = group.add<Withdraw>();
    dialog.uiGameOver = panels;
    dialog.uiSingleGameOver = panels.uiSingleGameOver;
    dialog.uiGamePause = panels.uiGamePause;
    dialog.uiAllGameOver = panels.uiAllGameOver;
    dialog.uiQuickPlayOver = panels.uiQuickPlayOver;

    const auto [content, body, buttons] = addDialog(group, "WITHDRAW?", {440, 220});
    const auto addLine = [&content](std::string name, const Box& box, std::string text, Color colour) -> Object& {
        return addLabel(content, std::move(name), box,
                        {.text = std::move(text), .font = theme::kMedium, .color = colour})
            .object();
    };
    // The first two lines stand 13 units above and below the body's middle, where the third stands
    // alone, so objectText3 is an alternative to the other two and not an addition.
    dialog.objectText1 =
        addLine("objectText1", body.centred({392, 24}, {0, 13}), "You will leave the tournament.", kWhite);
    dialog.objectText2 = addLine("objectText2", body.centred({392, 24}, {0, -13}),
                                 "The prize for the round you reached is yours.", theme::kMist);
    dialog.objectText3 = addLine("objectText3", body, "The match will count as lost.", kWhite);
    dialog.btYes = addButton(content, "btYes", buttons.column(0, 2, 16), {.caption = "YES", .style = theme::kDanger});
    dialog.btNo = addButton(content, "btNo", buttons.column(1, 2, 16), {.caption = "NO"});
    return dialog;
}

}  // namespace

void buildResultPanels(Object& root) {
    root.setActive(false);  // until one of its panels is asked for
    auto& panels = root.add<GameOver_UI>();
    panels.uiSamePart = addStatisticsBlock(root);
    panels.theSamePart = panels.uiSamePart->object();

    panels.uiSingleGameOver = addBreakPanel<SingleGameOver>(panels, "SingleGameOver", "BETWEEN GAMES");
    Object& betweenGames = panels.uiSingleGameOver->object();
    betweenGames.add<WinAdControl>().go_self = betweenGames;
    panels.uiGamePause = addBreakPanel<GamePause>(panels, "GamePause", "PAUSED");
    panels.uiGamePause->showScores = panels.uiSamePart;

    panels.uiAllGameOver = addTourResults(addFadingGroup(root, "AllGameOver"), kShade);
    panels.uiGameFinish = addTourMatchEnd(panels);
    panels.uiQuickPlayOver = addQuickMatchEnd(root);
    // All three handles lead to the same dialog, whichever panel opens it.
    panels.uiWithdraw = panels.uiSingleGameOver->uiWithdraw = panels.uiGamePause->uiWithdraw =
        addWithdrawDialog(panels);
}

}  // namespace tennis
