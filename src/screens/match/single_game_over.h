#pragma once

#include "screens/match/break_panel.h"

namespace tennis {

// The panel that opens after every game.
class SingleGameOver : public BreakPanel {
public:
    void Show();

    void onUpdate() override;

private:
    void resumeMatch() override;
};

}  // namespace tennis
