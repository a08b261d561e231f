#pragma once

#include "match/flow/seam.h"

namespace tennis {

// The root of the match scene's screens, which opens the panels that interrupt play.
class MatchPanels : public Seam<MatchPanels> {
public:
    enum class ShowGameOverMode { SINGLE_GAME_OVER, GAME_OVER, GAME_PAUSE, ALL_GAME_OVER, NULL_ };

    static inline ShowGameOverMode currentGameOverMode = ShowGameOverMode::NULL_;  // the panel that opens next

    virtual void ShowGameOver() = 0;
    // The last point of a match has been counted: pays what it earned, or saves the next round.
    virtual void settleMatch() = 0;
    // Each serve. From the first on, the match is in play.
    virtual void serveBegins() = 0;
    // The scene is being left: destroys the display and the panels, and forgets every screen instance.
    virtual void destroyScreens() = 0;

protected:
    ~MatchPanels() = default;
};

}  // namespace tennis
