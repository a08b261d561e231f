/*
 * Adds the scores and, in a tour, an immediate save to the common break panel.
 */
#include "screens/match/game_pause.h"

#include "match/flow/game_rule.h"
#include "screens/match/panel_steps.h"
#include "screens/match/the_same_part.h"
#include "screens/match/tour_match_save.h"

namespace tennis {

void GamePause::Show() {
    open();
    showScores->Show();
    if (GameRule::isTour()) SaveWorldTour();
}

void GamePause::SaveWorldTour() {
    saveTourMatchInProgress();
}

// BreakPanel calls Hide right after this, and that restarts the clock.
void GamePause::resumeMatch() {
    showScores->Hide();
    returnFromPause();
}

}  // namespace tennis
