/*
 * Builds the panel that closes a tournament, with the cup on the left and the title, the result
 * and three figures on the right. The tournament is read once while building and decides the cup
 * and the title; the other changing labels start empty and are kept in AllGameOver. The card has a
 * size of its own and does not follow headToHeadBox, so addHeading is given it explicitly.
 */
#include "content/interface/match/tour_results.h"

#include <fmt/core.h>

#include "content/interface/item_tracks.h"
#include "content/interface/match/head_to_head.h"
#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "screens/match/all_game_over.h"

namespace tennis {
namespace {

GUIText& addFigure(Object& group, const Box& row, std::string caption, std::string_view iconName, Color colour) {
    addPanel(group, "row", row, theme::kWell);
    // White leaves the coin in its own colours; the other icons are tinted.
    addIcon(group, iconName, row.left(24, 12), iconName == "coin" ? kWhite : theme::kSky);
    addLabel(group, "caption", row.trimmed(46, 0, 0, 0),
             {.text = std::move(caption), .size = 12, .color = theme::kMist, .align = Align::MiddleLeft});
    return addLabel(group, "figure", row.inset(14, 0),
                    {.size = 21, .font = theme::kHeavy, .color = colour, .align = Align::MiddleRight});
}

// The gold cup covers the silver one, in a burst of confetti.
Object& addTrophy(Object& group, const Box& box, const std::string& cup) {
    addIcon(group, "glow", box, Color(Vec3(theme::kCourtBlue), 1));
    const Box cupBox = box.fit(1).inset(14);
    addIcon(group, cup, cupBox);

    // Confetti and gold cup share this group, so with it hidden the cup added above is what shows.
    // The confetti goes in first and stays behind the gold cup.
    Object& trophy = addGroup(group, "objectTrophy");
    const Box burst = box.centred({270, 270});
    GUITexture& confetti = addPicture(trophy, "confetti", burst, loadTexture("UI/Match/confetti"));
    addClip(confetti,
            {.name = "Burst", .length = 0.9f, .values = {zoomTrack(burst, {{0, 0.2f, Ease::Out}, {0.9f, 1}})}});
    auto& clips = confetti.object().require<ClipPlayer>();
    // The burst plays whenever the confetti is enabled, and on real time, so a stopped game clock
    // does not hold it.
    clips.playOnEnable = "Burst";
    clips.useRealTime = true;
    addIcon(trophy, cup + "_won", cupBox);
    return trophy;
}

}  // namespace

AllGameOver& addTourResults(Object& group, Color shade) {
    auto& panel = group.add<AllGameOver>();
    panel.oParent = group.parent();
    panel.backGround = addPanel(group, "backGround", Box::screen(), theme::flat(shade)).object();

    const int tournament = GameData::readWorldTourMode();
    const Box card = Box::around({400, 292}, {640, 284});
    addPanel(group, "panel", card, theme::kDialog);
    const Box content = card.trimmed(20, 34, 24, 20);
    panel.objectTrophy =
        addTrophy(group, content.left(220), GameRule::WorldTourMode[tournament] ? "cup_1000" : "cup_slam");
    addHeading(group, "RESULTS", card);

    // Starts 16 units to the right of the 220 given to the cup.
    const Box words = content.trimmed(236, 0, 0, 0);
    addLabel(group, "tournament", words.top(22),
             {.text = fmt::format("{} {}", GameRule::WorldTourNameFirstPart[tournament],
                                  GameRule::WorldTourNameSecondPart[tournament]),
              .size = 15,
              .color = theme::kBallYellow,
              .align = Align::MiddleLeft});
    panel.textYouAre = addLabel(group, "textYouAre", words.top(38, 22),
                                {.size = 26, .font = theme::kDisplay, .align = Align::MiddleLeft});
    // The title takes 22 units and textYouAre the next 38, so 72 leaves 12 clear. Of the content's
    // height of 230, the three rows share 158.
    const Box rows = words.trimmed(0, 72, 0, 0);
    panel.textPrizeMoney = addFigure(group, rows.row(0, 3, 6), "PRIZE MONEY", "coin", theme::kGold);
    panel.textPointsEarned = addFigure(group, rows.row(1, 3, 6), "POINTS EARNED", "star", kWhite);
    panel.textWorldRanking = addFigure(group, rows.row(2, 3, 6), "WORLD RANKING", "ranking", kWhite);

    panel.btBackToWorldTour = addButton(group, "btBackToWorldTour", card.place(Align::LowerCenter, {230, 50}, {0, -64}),
                                        {.caption = "WORLD TOUR", .icon = "globe", .style = theme::kPrimary});
    return panel;
}

}  // namespace tennis
