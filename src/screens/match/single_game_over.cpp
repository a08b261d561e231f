/*
 * Opens the panel between games, reads its buttons in ticks that the adverts leave free, and
 * resumes the match by going on to the next serve.
 */
#include "screens/match/single_game_over.h"

#include "engine/base/asset_cache.h"
#include "match/flow/match_phase.h"
#include "screens/match/panel_steps.h"

namespace tennis {

void SingleGameOver::Show() {
    showInterstitialIfDue();
    open();
    releaseUnusedAssets();
}

void SingleGameOver::onUpdate() {
    if (!yieldToAdverts()) readInput(Withdraw::WithdrawCall::SINGLE_GAME_OVER);
}

void SingleGameOver::resumeMatch() {
    MatchPhase::SetGameState(MatchPhase::GAME_BEGIN_SERVE);
}

}  // namespace tennis
