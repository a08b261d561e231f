#pragma once

#include "screens/match/break_panel.h"

namespace tennis {

class TheSamePart;

// The pause panel. It saves a tour match whenever it opens, in case the player never comes back.
class GamePause : public BreakPanel {
public:
    Handle<TheSamePart> showScores;

    void Show();
    static void SaveWorldTour();

    void onUpdate() override { readInput(Withdraw::WithdrawCall::GAME_PAUSE); }

private:
    void resumeMatch() override;
};

}  // namespace tennis
