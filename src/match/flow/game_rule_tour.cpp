/*
 * Keeps the ranking points and the round of a tournament up to date after each match. A Ladder
 * lists the total a character holds at each round, and only the difference to the total already
 * held is ever added. After a win creditRoundWon credits the round and moves on; after a defeat
 * CalculateLeftScores shares out the rest of the draw at once.
 */
#include <algorithm>
#include <bit>

#include "core/coin_text.h"
#include "core/game_data.h"
#include "match/flow/game_rule.h"
#include "match/flow/tour_draw.h"

namespace tennis {
namespace {

constexpr int kSemiFinal = 3;
constexpr int kFinal = 4;

struct Ladder {
    // A reference to the static counter in GameRule, so advancing it changes the tournament
    // itself, even through a const Ladder.
    int& round;
    int firstRound;
    std::array<int, kFinal + 2> pointsHeld;  // by round, and last the champion's

    bool isInPlay() const { return round >= firstRound && round <= kFinal; }
    int matchCount() const { return 1 << (kFinal - round); }

    // Places count from 0: the champion, the runner-up, two semi-finalists and so on.
    int pointsForPlace(int place) const {
        // Place 0 gives the champion's entry 5, place 1 entry 4, places 2 and 3 entry 3, and
        // places 4 to 7 entry 2.
        return pointsHeld[kFinal + 1 - std::bit_width(static_cast<unsigned>(place))];
    }
};

Ladder currentLadder() {
    using Rule = GameRule;
    if (Rule::currentGameMode == Rule::WT_1000) {
        return {Rule::WT1000CurrentMatch,
                1,
                {0, Rule::scoresWTSixteenPlace, Rule::scoresWTEightPlace, Rule::scoresWTFourPlace,
                 Rule::scoresWTSecondPlace, Rule::scoresWTChampionPlace}};
    }
    return {Rule::GSCurrentMatch,
            0,
            {Rule::scoresGSThirtyTwoPlace, Rule::scoresGSSixteenPlace, Rule::scoresGSEightPlace,
             Rule::scoresGSFourPlace, Rule::scoresGSSecondPlace, Rule::scoresGSChampionPlace}};
}

// Nobody plays the rest of the tournament: the stronger character, with the lower index, simply finishes higher.
void creditRemainingCharacters(const Ladder& ladder) {
    const int player = GameData::readChooseWhichPlayer();
    std::array<int, TourDraw::playerVsAI.size()> remaining{};
    // Takes one character from each pair: the player's rival where the player took part, otherwise
    // the first of the pair.
    std::ranges::transform(TourDraw::playerVsAI, remaining.begin(),
                           [player](const auto& pair) { return pair[0] == player ? pair[1] : pair[0]; });
    GameRule::sortArray(remaining, ladder.matchCount());
    for (int place = 0; place < ladder.matchCount(); ++place) {
        // After a Grand Slam semi-final lost by the player, two remain holding 600: the first gets
        // 2000 - 600 = 1400 and the second 1200 - 600 = 600.
        GameData::AICurrentScores[remaining[place]] += ladder.pointsForPlace(place) - ladder.pointsHeld[ladder.round];
    }
}

}  // namespace

bool GameRule::creditRoundWon() {
    const Ladder ladder = currentLadder();
    if (!ladder.isInPlay()) return false;
    const int credit = ladder.pointsHeld[ladder.round + 1] - ladder.pointsHeld[ladder.round];
    for (int row = 0; row < ladder.matchCount(); ++row) {
        GameData::AICurrentScores[TourDraw::playerVsAI[row][0]] += credit;
    }

    const int roundWon = ladder.round++;
    // Reaching the final is enough to pass the tournament; the title is stored separately below.
    if (roundWon == kSemiFinal) {
        GameData::saveWorldTourHasPass(GameData::readWorldTourMode());
        GameData::Save();
    }
    if (roundWon == kFinal) GameData::saveWorldTourWinChampion(GameData::readWorldTourMode());
    return roundWon == kFinal;
}

void GameRule::CalculateLeftScores() {
    // currentLadder returns the Grand Slam ladder for every mode but WT_1000, so isTour() has to
    // rule out the others.
    if (const Ladder ladder = currentLadder(); isTour() && ladder.isInPlay()) creditRemainingCharacters(ladder);
    refreshPlayerRanking();
}

void GameRule::refreshPlayerRanking() {
    GameData::saveAICurrentScores();
    playerAfterMatchRanking = GameData::scoresRanking[GameData::readChooseWhichPlayer()];
}

std::span<int> GameRule::sortArray(std::span<int> a, int num) {
    // The clamp keeps the sorted part within the span: a negative num sorts nothing, and one too
    // large sorts it all.
    std::ranges::sort(a.first(std::clamp(num, 0, static_cast<int>(a.size()))));
    return a;
}

std::string GameRule::GetCoinString(std::int64_t num) {
    return num < 0 ? std::string() : coinText(num);
}

}  // namespace tennis
