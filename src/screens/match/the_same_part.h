#pragma once

#include "engine/scene/component.h"
#include "screens/match/statistics_texts.h"

namespace tennis {

// The score and the statistics above the buttons of the between-games, pause and tour match-end panels.
class TheSamePart : public Component, public StatisticsTexts {
public:
    Handle<GUIText> guiSetsPlayer, guiSetsAI, guiName_Player, textPlayerVSAI, textAIName;
    Handle<Object> objectPlayerSets, objectAISets;  // in a tour match
    Handle<Object> objectPlayerVSAI;                // in a quick match
    Handle<Object> oParent;

    void Show();
    void Hide();
};

}  // namespace tennis
