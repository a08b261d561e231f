/*
 * Keeps the ranking and the tour's progress in static arrays and writes each change through to the
 * key-value store. The read methods refill an array from the store and return a reference to it,
 * so a later read or save also changes what the caller holds. Saving points ranks the slots again
 * in the same call, and the first pass of a tournament goes on to open another one.
 */
#include "core/game_data_tour.h"

#include <algorithm>

namespace tennis {
namespace {

constexpr stored::Range kPlaces{0, GlobalDefine::AI_NUMBER};

}  // namespace

GameDataTour::Ranking& GameDataTour::readAICurrentScores() {
    stored::readArray(AI_SUM_SCORES_NAME, AICurrentScores, Ranking{}, stored::kRankingPoints);
    return AICurrentScores;
}

void GameDataTour::saveAICurrentScores(const Ranking& newScore) {
    // With the default argument the array is saved onto itself, which stores points that were
    // changed in place.
    stored::saveArray(AI_SUM_SCORES_NAME, AICurrentScores, newScore);
    ScoresSystemRanking();
}

// The swaps decide the order of slots with equal points, so another sort would reshuffle the players' saved rankings.
void GameDataTour::ScoresSystemRanking() {
    // The sort works on copies, because the points themselves have to stay in slot order.
    tmpScores = AICurrentScores;
    tmpRanking = RANKING_DEFAULT_VALUE;
    for (int place = 0; place < GlobalDefine::AI_NUMBER; ++place) {
        // max_element gives the first of equal values. If slots 0 to 2 have 10, 10 and 30 points
        // and the rest 0, slot 2 changes places with slot 0, so slot 1 comes second and slot 0
        // third.
        const auto best = std::max_element(tmpScores.begin() + place, tmpScores.end()) - tmpScores.begin();
        std::swap(tmpScores[place], tmpScores[best]);
        std::swap(tmpRanking[place], tmpRanking[best]);
        scoresRanking[tmpRanking[place]] = place + 1;
    }
    saveRankingScores();
    saveWorldRanking(tmpRanking);
}

GameDataTour::Ranking& GameDataTour::readRankingScores() {
    stored::readArray(SCORES_RANKING_NAME, scoresRanking, RANKING_DEFAULT_VALUE, kPlaces);
    return scoresRanking;
}

void GameDataTour::saveRankingScores(const Ranking& newPlaces) {
    stored::saveArray(SCORES_RANKING_NAME, scoresRanking, newPlaces);
}

GameDataTour::Ranking& GameDataTour::readWorldRanking() {
    stored::readArray(WORLD_RANKING_NAME, worldRanking, RANKING_DEFAULT_VALUE, stored::kCharacters);
    return worldRanking;
}

void GameDataTour::saveWorldRanking(const Ranking& newSlots) {
    stored::saveArray(WORLD_RANKING_NAME, worldRanking, newSlots);
}

GameDataTour::Ranking& GameDataTour::readScoresRankingBefore() {
    // The array is its own fallback, so an out-of-range value leaves the element as it is in
    // memory.
    stored::readArray(SCORES_RANKING_BEFORE_NAME, scoresRankingBefore, scoresRankingBefore, kPlaces);
    return scoresRankingBefore;
}

void GameDataTour::saveScoresRankingBefore() {
    stored::saveArray(SCORES_RANKING_BEFORE_NAME, scoresRankingBefore, readRankingScores());
}

GameDataTour::TournamentFlags& GameDataTour::readWorldTourLock() {
    stored::readArray(WORLD_TOUR_LOCK_NAME, worldTourLock, WORLD_TOUR_LOCK_DEFAULT_VALUE);
    return worldTourLock;
}

void GameDataTour::SaveWorldTourLock(const TournamentFlags& newLock) {
    stored::saveArray(WORLD_TOUR_LOCK_NAME, worldTourLock, newLock);
}

void GameDataTour::SetUnlockNext() {
    TournamentFlags& locks = readWorldTourLock();
    const auto locked = std::ranges::find_if(locks, [](int lock) { return lock > 0; });
    if (locked == locks.end()) return;
    *locked = kOff;
    SaveWorldTourLock(locks);
}

GameDataTour::TournamentFlags& GameDataTour::readWorldTourHasPass() {
    stored::readArray(WORLD_TOUR_HAS_PASS_NAME, worldTourHasPass, WORLD_TOUR_HAS_PASS_DEFAULT_VALUE);
    return worldTourHasPass;
}

void GameDataTour::saveWorldTourHasPass(const TournamentFlags& newPass) {
    stored::saveArray(WORLD_TOUR_HAS_PASS_NAME, worldTourHasPass, newPass);
}

void GameDataTour::saveWorldTourHasPass(int index) {
    // The range test comes first because the index is used right after it. A repeated pass ends
    // here and opens nothing.
    if (!stored::kTournaments.contains(index) || readWorldTourHasPass()[index] != kOff) return;
    worldTourHasPass[index] = kOn;
    saveWorldTourHasPass(worldTourHasPass);
    // Opens the first locked tournament, not index + 1: from the default locks, the first pass
    // opens 2 and the next one 3, whichever of 0 and 1 was won first.
    SetUnlockNext();
}

GameDataTour::TournamentFlags& GameDataTour::readWorldTourWinChampion() {
    stored::readArray(WORLD_TOUR_WIN_CHAMPION_NAME, worldTourHasWinChampion, WORLD_TOUR_WIN_CHAMPION_DEFAULT_VALUE);
    return worldTourHasWinChampion;
}

void GameDataTour::saveWorldTourWinChampion(int index) {
    if (!stored::kTournaments.contains(index) || readWorldTourWinChampion()[index] != kOff) return;
    stored::save(stored::key(WORLD_TOUR_WIN_CHAMPION_NAME, index), worldTourHasWinChampion[index], kOn);
}

void GameDataTour::resetWorldTourWinChampion() {
    stored::saveArray(WORLD_TOUR_WIN_CHAMPION_NAME, worldTourHasWinChampion, WORLD_TOUR_WIN_CHAMPION_DEFAULT_VALUE);
}

}  // namespace tennis
