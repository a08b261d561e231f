#pragma once

// How the draw of a tournament is made, moved on and kept. Row 0 is the player's match; in every other row the
// favourite stands in column 0 and is taken to win.
namespace tennis::draw_rules {

// The values of the round counters. A 1000 event begins with the last sixteen.
enum : int { kNoRound = -1, kLastThirtyTwo, kLastSixteen, kQuarterFinal, kSemiFinal, kFinal, kTitleWon };

int currentRound();  // kNoRound outside the tour
int firstRound();
bool isFirstRound();
bool isPastFirstRound();

// Makes the draw that the round counter asks for: a new one in the first round, else from the winners of the last.
void prepareRound();

// Gives every entrant the points of the first round. Later rounds are credited when they are won.
void creditEntrants();

// Swaps the player's opponent with an outsider of the current round, who may be the same one.
void redrawOpponent();

// Stores the round, the opponent and the draw of the current tournament, and leaves its save state alone.
void storeDraw();

// Stores them as the coming match, unless a match in progress is saved. The player has then saved the draw.
void saveComingMatch();

// Stores them as the coming match when nothing is saved, so that a kill before its first serve loses neither the round
// nor what was paid for it. Nobody has saved the draw yet, and the tour information says so.
void keepComingMatch();
bool isComingMatchKept();

// Brings back the saved round and draw of the current tournament; answers whether there were any.
bool restoreSaved();

}  // namespace tennis::draw_rules
