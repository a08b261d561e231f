/*
 * Keeps the player's settings, progress and coins in fields that mirror stored values. A read
 * method typically fetches its key with a fallback, and with a range where the value serves as an
 * index, then refreshes the field; a save method passes key, field and new value to stored::save.
 * Flags are stored as ints. The methods further down build on these: choosing a character also
 * updates dress and ranking, and the resets run many saves in an order that matters.
 */
#include "core/game_data.h"

#include <algorithm>
#include <cstdint>

#include "core/store.h"
#include "engine/storage/settings.h"

namespace tennis {
namespace {

constexpr int kGamesPerInterstitial = 3;
constexpr stored::Range kCourts = stored::indexBelow(Store::GROUND_NUMBER);

// The field keeps the number as it was stored, while the result is true for anything above zero.
// Code that uses the field directly must therefore not expect just the two flag values.
bool readFlag(std::string_view key, int& field, int fallback) {
    field = stored::read(key, fallback);
    return field > 0;
}

}  // namespace

// Does not load the training flag, the first-play flag or the count of games played; these are
// fetched by their own read methods further down.
void GameData::readAllData() {
    readVersion();
    readSound();
    readMusic();
    readFirstServePlayer();
    readIsBoyPlaying();
    readHasChoosePlayer();
    readChooseWhichPlayer();
    readNumberOfGames();
    readNumberOfSets();
    readIsTieBreak();
    readBoyPlayerCurrentDress();
    readGirlPlayerCurrentDress();
    readNumberOfCourt();
    readCurrentAINumber();
    readPlayerSumSocre();
    readWorldTourMode();
    readPlayerSumCoin();
    readAICurrentScores();
    readRankingScores();
    readWorldRanking();
    readWorldTourLock();
}

// Of the methods here, the saves of points and coins and the tour reset call this directly; the
// other saves leave it to their caller.
void GameData::Save() {
    settings::flush();
}

int GameData::readVersion() {
    return version = stored::read(VERSION_NAME, 1);
}

void GameData::saveVersion(int newVersion) {
    stored::save(VERSION_NAME, version, newVersion);
}

bool GameData::readSound() {
    return readFlag(SOUND_NAME, isSoundEnable, kOn);
}

void GameData::saveSound(int newSound) {
    stored::save(SOUND_NAME, isSoundEnable, newSound);
}

bool GameData::readMusic() {
    return readFlag(MUSIC_NAME, isMusicEnable, kOn);
}

void GameData::saveMusic(int newMusic) {
    stored::save(MUSIC_NAME, isMusicEnable, newMusic);
}

bool GameData::readFirstServePlayer() {
    return readFlag(FIRST_SERVE_PLAYER_NAME, firstServePlayer, kOn);
}

void GameData::saveFirstServePlayer(int newServePlayer) {
    stored::save(FIRST_SERVE_PLAYER_NAME, firstServePlayer, newServePlayer);
}

bool GameData::readNumberOfGames() {
    return readFlag(NUMBER_OF_GAMES_NAME, is4vs4, kOn);
}

void GameData::saveNumberOfGames(int newIs4vs4) {
    stored::save(NUMBER_OF_GAMES_NAME, is4vs4, newIs4vs4);
}

bool GameData::readNumberOfSets() {
    return readFlag(NUMBER_OF_SETS_NAME, is3sets, kOn);
}

void GameData::saveNumberOfSets(int newIs3sets) {
    stored::save(NUMBER_OF_SETS_NAME, is3sets, newIs3sets);
}

bool GameData::readIsTieBreak() {
    return readFlag(IS_TIE_BREAK_NAME, isTieBreak, kOn);
}

void GameData::saveIsTieBreak(int newIsTieBreak) {
    stored::save(IS_TIE_BREAK_NAME, isTieBreak, newIsTieBreak);
}

bool GameData::readHasChoosePlayer() {
    return readFlag(HAS_CHOOSE_PLAYER_NAME, hasChoosePlayer, kOff);
}

void GameData::saveHasChoosePlayer(int newHasChoosePlayer) {
    stored::save(HAS_CHOOSE_PLAYER_NAME, hasChoosePlayer, newHasChoosePlayer);
}

bool GameData::readIsBoyPlaying() {
    return readFlag(IS_BOY_PLAYING_NAME, isBoyPLaying, kOn);
}

void GameData::saveIsBoyPlaying(int newIsBoyPlaying) {
    stored::save(IS_BOY_PLAYING_NAME, isBoyPLaying, newIsBoyPlaying);
}

int GameData::readChooseWhichPlayer() {
    return chooseWhichPlayer = stored::read(CHOOSE_PLAYER_NUMBER_NAME, 0, stored::kCharacters);
}

void GameData::saveChooseWhichPlayer(int newWhich) {
    // Besides the stored choice, this guards the index into the ranking table below. A number out
    // of range changes nothing at all.
    if (!stored::kCharacters.contains(newWhich)) return;
    stored::save(CHOOSE_PLAYER_NUMBER_NAME, chooseWhichPlayer, newWhich);
    // The stored sex decides which dress is changed, so saveIsBoyPlaying has to come before this
    // method when both change.
    if (readIsBoyPlaying()) {
        saveBoyPlayerCurrentDress(newWhich);
    } else {
        saveGirlPlayerCurrentDress(newWhich);
    }
    // Gives the chosen character's place in the ranking the player's own points. The table is
    // changed in place and then saved, and the points are read from storage, so new points must
    // have been saved beforehand.
    readAICurrentScores()[newWhich] = readPlayerSumSocre();
    saveAICurrentScores();
}

int GameData::readCurrentAINumber() {
    return AInumber = stored::read(AI_PLAYER_NUMBER_NAME, 0, stored::kCharacters);
}

void GameData::saveCurrentAIDressNumber(int currentAiNumber) {
    stored::save(AI_PLAYER_NUMBER_NAME, AInumber, currentAiNumber);
}

int GameData::readNumberOfCourt() {
    return currentCourtNumber = stored::read(CURRENT_COURT_NAME, 0, kCourts);
}

void GameData::saveNumberOfCourt(int courtNumber) {
    stored::save(CURRENT_COURT_NAME, currentCourtNumber, courtNumber);
}

int GameData::readWorldTourMode() {
    return choosedWorldTourNumber = stored::read(CHOOSED_WORLD_TOUR_MODE_NAME, 0, stored::kTournaments);
}

void GameData::saveWorldTourMode(int newWorldTour) {
    stored::save(CHOOSED_WORLD_TOUR_MODE_NAME, choosedWorldTourNumber, newWorldTour);
}

int GameData::readPlayerSumSocre() {
    return playerCurrentScores = stored::read(PLAYER_SUM_SCORES_NAME, 0, stored::kRankingPoints);
}

void GameData::savePlayerSumSocre(int newScores) {
    stored::save(PLAYER_SUM_SCORES_NAME, playerCurrentScores, newScores);
    Save();
}

int GameData::readPlayerSumCoin() {
    return playerSumCoin = stored::read(PLAYER_SUM_COIN_NAME, kStartingCoins);
}

void GameData::savePlayerSumCoin(int newCoin) {
    stored::save(PLAYER_SUM_COIN_NAME, playerSumCoin, newCoin);
    Save();
}

// Starts from the stored balance, not the field. A negative amount takes coins away.
void GameData::addPlayerCoins(int amount) {
    constexpr stored::Range kAnyInt;
    // The sum is made in 64 bits because it may not fit an int: 2,000,000,000 + 500,000,000 is
    // above the 32-bit limit of 2,147,483,647 and is cut to the range's maximum instead of
    // overflowing.
    const std::int64_t sum = std::int64_t{readPlayerSumCoin()} + amount;
    savePlayerSumCoin(static_cast<int>(std::clamp<std::int64_t>(sum, kAnyInt.min, kAnyInt.max)));
}

bool GameData::readHasTranning() {
    return stored::read(HAS_TRANNING, kOff) > 0;
}

void GameData::saveHasTrainning(bool done) {
    settings::setInt(HAS_TRANNING, toFlag(done));
    // Clearing the flag also sends the training back to its first step; setting it leaves the step
    // as it is.
    if (!done) trainingStep = 0;
}

bool GameData::readIsFirstPlayGame() {
    isFirstPlayGame = stored::read(IS_FIRST_PLAY_GAME_NAME, kOn);
    // Unlike readFlag, this accepts exactly kOn, so another positive number does not count as a
    // first game.
    return isFirstPlayGame == kOn;
}

void GameData::saveIsFirstPlayGame(int newIsFirstPlayGame) {
    stored::save(IS_FIRST_PLAY_GAME_NAME, isFirstPlayGame, newIsFirstPlayGame);
}

// Moves the count through 0, 1, 2 and back to 0, and clears hasShow so that the next zero can be
// reported. It counts on from the field, not from the stored value.
void GameData::savePlayingGameNumberGame() {
    hasShow = false;
    stored::save(SUM_PLAYING_GAME_NUMBER_NAME, sumPlayingGameNumber,
                 (sumPlayingGameNumber + 1) % kGamesPerInterstitial);
}

// Asking has an effect: while the count is 0 the first call returns true and sets hasShow, and
// later calls return false until savePlayingGameNumberGame clears it. From a count of 0, the third
// game played brings the next true.
bool GameData::readShouldShowFullScreenSmall() {
    sumPlayingGameNumber = stored::read(SUM_PLAYING_GAME_NUMBER_NAME, 0, stored::indexBelow(kGamesPerInterstitial));
    if (sumPlayingGameNumber != 0 || hasShow) return false;
    hasShow = true;
    return true;
}

void GameData::ResetWorldTourGameData() {
    // Lives until the end of the function, so that all the saves below, the final Save included,
    // run inside it.
    const settings::Transaction allOrNothing;
    saveFirstServePlayer(kOn);
    saveHasChoosePlayer(kOff);
    // Must come before the choice of character, which reads this flag to decide whose dress to
    // set.
    saveIsBoyPlaying(kOn);
    saveChooseWhichPlayer(0);
    // Must follow saveChooseWhichPlayer, which has just copied the player's old points into place
    // 0 of the ranking; they are still stored, as they are zeroed further down. In the other order
    // those points would survive the reset.
    saveAICurrentScores(Ranking{});
    saveCurrentAIDressNumber(0);
    saveNumberOfCourt(0);
    saveWorldTourMode(0);
    savePlayerSumSocre(0);
    saveScoresRankingBefore();
    saveWorldTourHasPass(WORLD_TOUR_HAS_PASS_DEFAULT_VALUE);
    SaveWorldTourLock(WORLD_TOUR_LOCK_DEFAULT_VALUE);
    resetWorldTourWinChampion();
    ResetAllEquipmentForResetData();
    resetWorldTourSaveState();
    Save();
}

// Adds to the tour reset what belongs to the player beyond the tour: coins, equipment, training,
// match format and sound. Clearing the training flag also resets the training step.
void GameData::ForResetAllData() {
    ResetWorldTourGameData();
    savePlayerSumCoin(kStartingCoins);
    ResetAllEquipment();
    saveHasTrainning(false);
    saveNumberOfGames(kOn);
    saveNumberOfSets(kOn);
    saveMusic(kOn);
    saveSound(kOn);
    saveIsTieBreak(kOn);
}

}  // namespace tennis
