/*
 * Builds a tournament bracket in one shared table and halves it in place as the rounds go by.
 * prepareRound looks at the round counter of the running mode and either deals a fresh first round
 * or takes the winners left in the rows of the round before. Rounds therefore have to be prepared
 * in order and once each, since a second call would pair rows that are already paired. The other
 * calls change the player's opponent, hand out points, or copy the table and the counter to and
 * from the save of the current tournament.
 */
#include "screens/menus/draw_rules.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "engine/base/random.h"
#include "match/flow/game_rule.h"
#include "match/flow/tour_draw.h"
#include "match/players/ai_player_info.h"

namespace tennis::draw_rules {
namespace {

constexpr int kRows = 16;

// The first opponent is ranked 23rd to 31st in the world.
constexpr int kEasyPlacesBegin = 22;
constexpr int kEasyPlacesEnd = 31;

auto& draw = TourDraw::playerVsAI;

// Each round halves the rows: 16 in round 0, 8 in round 1, down to 16 >> 4 = 1 in the final. Other
// values, such as kNoRound and kTitleWon, give 0, so loops over the rows do nothing.
int rowsInRound(int round) {
    return round >= 0 && round <= kFinal ? kRows >> round : 0;
}

int rowsInCurrentRound() {
    return rowsInRound(currentRound());
}

// 1 is the strongest.
int strengthRank(int character) {
    return AIPlayerInfo::capacityRank[character];
}

// Between players closer than `gap` the luck of the draw decides.
void putFavouriteFirst(int row, int gap) {
    auto& [first, second] = draw[row];
    // With a gap of 2, ranks 7 and 5 change places, while 6 and 5 stay as drawn.
    if (strengthRank(first) - strengthRank(second) >= gap) std::swap(first, second);
}

// The last entry fills the hole, so nothing is shifted but the order of the pool is lost. The
// iterator must point at an element, not at the end.
int takeAt(std::vector<int>& pool, std::vector<int>::iterator entry) {
    const int character = std::exchange(*entry, pool.back());
    pool.pop_back();
    return character;
}

int takeAny(std::vector<int>& pool) {
    return takeAt(pool, pool.begin() + rng::range(0, static_cast<int>(pool.size()) - 1));
}

int pickFirstOpponent(int player) {
    int opponent = player;
    while (opponent == player)
        opponent = GameData::worldRanking[rng::range(kEasyPlacesBegin, kEasyPlacesEnd)];
    return opponent;
}

void drawFirstRound() {
    const int player = GameData::readChooseWhichPlayer();
    draw[0] = {player, pickFirstOpponent(player)};

    // Both players of row 0 leave the pool before the other rows are dealt, so nobody enters
    // twice.
    std::vector<int> pool(GlobalDefine::AI_NUMBER);
    std::iota(pool.begin(), pool.end(), 0);
    for (const int character : draw[0])
        takeAt(pool, std::ranges::find(pool, character));

    if (GameRule::currentGameMode == GameRule::WT_1000) rng::reseedFromClock();
    for (int row = 1; row < rowsInCurrentRound(); ++row) {
        draw[row] = {takeAny(pool), takeAny(pool)};
        putFavouriteFirst(row, 2);
    }
}

// The player is spared the very best for as long as someone ranked `sparedBelow` or worse is left.
void pairWinners(int sparedBelow) {
    const int rows = rowsInCurrentRound();
    // These are the rows of the last round, twice as many as now. The first winner who is weak
    // enough moves to row 1, whose winner meets the player below; if there is none, row 1 keeps
    // its own.
    for (int row = 1; row < 2 * rows; ++row) {
        if (strengthRank(draw[row][0]) < sparedBelow) continue;
        std::swap(draw[row][0], draw[1][0]);
        break;
    }
    for (int row = 0; row < rows; ++row) {
        // Reading runs ahead of writing: row 3 is built from rows 6 and 7, which no earlier step
        // has overwritten.
        draw[row] = {draw[2 * row][0], draw[2 * row + 1][0]};
        // Row 0 is left unsorted, or the player could lose column 0.
        if (row > 0) putFavouriteFirst(row, 2);
    }
}

void drawSemiFinals() {
    const bool meetsFirst = rng::range(2, 4) == 2;
    // Has to come before row 1 is overwritten, because the opponent may be that row's winner.
    draw[0][1] = draw[meetsFirst ? 1 : 2][0];
    draw[1] = {draw[meetsFirst ? 2 : 1][0], draw[3][0]};
    // A gap of 1 leaves nothing to luck: the better rank stands first.
    putFavouriteFirst(1, 1);
}

// Goes by the tournament's own flag, and returns a reference so that restoring can write the
// counter through it.
int& counterOf(int tournament) {
    return GameRule::WorldTourMode[tournament] ? GameRule::WT1000CurrentMatch : GameRule::GSCurrentMatch;
}

// The player may have taken another character since the draw was saved; the two then change places.
void seatPlayer() {
    const int player = GameData::readChooseWhichPlayer();
    if (draw[0][0] == player) return;
    int* seat = nullptr;
    for (auto& row : draw) {
        for (int& character : row) {
            if (character == player) seat = &character;
        }
    }
    if (seat) std::swap(*seat, draw[0][0]);
}

}  // namespace

int currentRound() {
    switch (GameRule::currentGameMode) {
        case GameRule::WT_1000: return GameRule::WT1000CurrentMatch;
        case GameRule::GRAND_SLIM: return GameRule::GSCurrentMatch;
        default: return kNoRound;
    }
}

int firstRound() {
    return GameRule::currentGameMode == GameRule::WT_1000 ? kLastSixteen : kLastThirtyTwo;
}

bool isFirstRound() {
    return currentRound() == firstRound();
}

bool isPastFirstRound() {
    return GameRule::GSCurrentMatch != kLastThirtyTwo || GameRule::WT1000CurrentMatch != kLastSixteen;
}

void prepareRound() {
    rng::reseedFromClock();
    if (isFirstRound()) return drawFirstRound();
    switch (currentRound()) {
        case kLastSixteen: return pairWinners(10);
        case kQuarterFinal: return pairWinners(5);
        case kSemiFinal: return drawSemiFinals();
        case kFinal: draw[0][1] = draw[1][0]; break;
        default: break;
    }
}

void creditEntrants() {
    // The points are added to the running scores, so a second call in the same round would count
    // them twice.
    if (!isFirstRound()) return;
    const bool isSlam = currentRound() == kLastThirtyTwo;
    const int points = isSlam ? GameRule::scoresGSThirtyTwoPlace : GameRule::scoresWTSixteenPlace;
    for (int row = 0; row < rowsInCurrentRound(); ++row) {
        for (const int character : draw[row])
            GameData::AICurrentScores[character] += points;
    }
}

void redrawOpponent() {
    // Read from the tournament, because the mode says nothing about it during the training.
    const int rows = rowsInRound(counterOf(GameData::readWorldTourMode()));
    // Swapping keeps both characters in the draw; row 0 swaps with itself when it is picked.
    std::swap(draw[0][1], draw[rng::range(0, std::min(rows, kRows - 1))][1]);
    GameData::saveCurrentAIDressNumber(draw[0][1]);
}

void storeDraw() {
    const int tournament = GameData::readWorldTourMode();
    GameData::saveWorldTourSaveCurrentMatchNumber(tournament, counterOf(tournament));
    GameData::saveWorldTourSaveAINumber(tournament, draw[0][1]);
    auto& slots = GameData::worldTourSaveAIPLayers[tournament];
    for (int row = 0; row < kRows; ++row) {
        // Column 0 fills slots 0 to 15 and column 1 slots 16 to 31, so row 3 goes to slots 3 and
        // 19.
        slots[row] = draw[row][0];
        slots[row + kRows] = draw[row][1];
    }
    GameData::saveWorldTourSaveAIPlayers(tournament);
}

void saveComingMatch() {
    const int tournament = GameData::readWorldTourMode();
    if (GameData::readWorldTourSaveState(tournament) == tour_save::kMatch) return;
    GameData::saveWorldTourSaveState(tournament, tour_save::kDraw);
    GameData::saveWorldTourSaveKept(tournament, false);
    storeDraw();
}

void keepComingMatch() {
    const int tournament = GameData::readWorldTourMode();
    if (GameData::readWorldTourSaveState(tournament) != tour_save::kNothing) return;
    GameData::saveWorldTourSaveState(tournament, tour_save::kDraw);
    GameData::saveWorldTourSaveKept(tournament, true);
    storeDraw();
}

bool isComingMatchKept() {
    const int tournament = GameData::readWorldTourMode();
    return GameData::readWorldTourSaveState(tournament) == tour_save::kDraw &&
           GameData::readWorldTourSaveKept(tournament);
}

bool restoreSaved() {
    const int tournament = GameData::readWorldTourMode();
    const int state = GameData::readWorldTourSaveState(tournament);
    if (state != tour_save::kDraw && state != tour_save::kMatch) return false;

    GameData::readWorldTourSaveAIPlayers(tournament);
    const auto& slots = GameData::worldTourSaveAIPLayers[tournament];
    for (int row = 0; row < kRows; ++row)
        draw[row] = {slots[row], slots[row + kRows]};
    seatPlayer();
    counterOf(tournament) = GameData::readWorldTourSaveCurrentMatchNumber(tournament);
    if (state == tour_save::kMatch) GameData::resetWorldTourSaveGameOption(tournament);
    return true;
}

}  // namespace tennis::draw_rules
