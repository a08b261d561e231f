#pragma once

// What the match screens keep of the current tournament.
namespace tennis {

// Stores the options, score, draw, server and statistics of the running match, and leaves the save state alone.
void storeTourMatch();

// Stores them as a match in progress, and flushes.
void saveTourMatchInProgress();

void forgetSavedTourMatch();

}  // namespace tennis
