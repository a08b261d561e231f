#pragma once

#include "engine/scene/component.h"
#include "screens/match/statistics_texts.h"

namespace tennis {

class MyButton;

// The end of a quick match. It pays the winner as it opens.
class QuickPlayGameOver : public Component, public StatisticsTexts {
public:
    Handle<MyButton> btNext, btBackToMenu;
    Handle<GUIText> guiWhoWin, playerVSAIscores, earnedMoney;
    Handle<Object> fuzzy, oParent;

    void Show();
    void Hide();

    void onUpdate() override;

private:
    void pay(int coins);
};

}  // namespace tennis
