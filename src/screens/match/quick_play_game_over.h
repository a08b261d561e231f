#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "screens/match/statistics_texts.h"

namespace tennis {

class MyButton;

// The end of a quick match. It shows what the last point paid.
class QuickPlayGameOver : public Component, public StatisticsTexts {
public:
    // The coins that the match earned; none for a length that has no prize.
    static std::optional<int> award();

    Handle<MyButton> btNext, btBackToMenu;
    Handle<GUIText> guiWhoWin, playerVSAIscores, earnedMoney;
    Handle<Object> fuzzy, oParent;

    void Show();
    void Hide();

    void onUpdate() override;
};

}  // namespace tennis
