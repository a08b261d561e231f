#pragma once

#include <string>

#include "engine/scene/handle.h"

namespace tennis {

class GUIText;

std::string speedText(float kilometresPerHour);

// The games of a quick match, whose only set is the first.
std::string quickScoreText();

// The table of both players' figures that the panels have in common.
struct StatisticsTexts {
    Handle<GUIText> scoresNameAI, guiName_AI;
    Handle<GUIText> guiFirstServe_Player, guiFirstServe_AI;
    Handle<GUIText> guiAces_Player, guiAces_AI;
    Handle<GUIText> guiFastestServe_Player, guiFastestServe_AI;
    Handle<GUIText> guiTotalPointsWon_Player, guiTotalPointsWon_AI;
    Handle<GUIText> guiBreakPoint_Player, guiBreakPoint_AI;

    void fillStatistics() const;
};

}  // namespace tennis
