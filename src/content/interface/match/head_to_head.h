#pragma once

#include "content/interface/widgets.h"

// The card that the pause and result panels share: both portraits, with the score and the statistics between them.
namespace tennis {

class TheSamePart;
struct StatisticsTexts;

Box headToHeadBox();

// Where x, a fraction of the screen's width under a card that spans as much of the screen as it may, lies under the
// card that stands there. A card that keeps its width on a wide screen takes the things under it closer together.
float underHeadToHead(float x);
float widthUnderHeadToHead(float width);

// The slanted heading that lies across the card's top edge.
GUIText& addHeading(Object& parent, std::string text, const Box& card = headToHeadBox());

// The heading of a result, which turns gold for a win.
GUIText& addVerdict(Object& parent);

// Everything but the score. Gives the label under the player's portrait.
GUIText& addHeadToHead(Object& parent, StatisticsTexts& texts);

struct GamesLine {
    GUIText& games;
    GUIText& opponent;
};
GamesLine addGamesLine(Object& parent);

void addSetRows(Object& parent, TheSamePart& block);

}  // namespace tennis
