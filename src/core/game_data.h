#pragma once

#include <string_view>

#include "core/game_data_items.h"
#include "core/game_data_saved_match.h"
#include "core/game_data_tour.h"

namespace tennis {

// Everything that the game remembers between runs. Each value lives in a field and under a key of the store: a read
// copies the key into the field, a save sets both. Flags are saved as kOn or kOff. The spelling of the keys is part of
// the players' saved games.
class GameData : public GameDataItems, public GameDataTour, public GameDataSavedMatch {
public:
    static constexpr std::string_view VERSION_NAME = "version";
    static constexpr std::string_view SOUND_NAME = "game_sound";
    static constexpr std::string_view MUSIC_NAME = "game_music";
    static constexpr std::string_view FIRST_SERVE_PLAYER_NAME = "first_server_player";
    static constexpr std::string_view HAS_CHOOSE_PLAYER_NAME = "has_choose_player";
    static constexpr std::string_view CHOOSE_PLAYER_NUMBER_NAME = "choose_which_player";
    static constexpr std::string_view IS_BOY_PLAYING_NAME = "is_boy_playing";
    static constexpr std::string_view NUMBER_OF_GAMES_NAME = "number_of_games";
    static constexpr std::string_view NUMBER_OF_SETS_NAME = "number_of_sets";
    static constexpr std::string_view IS_TIE_BREAK_NAME = "if_tie_break";
    static constexpr std::string_view CURRENT_COURT_NAME = "ground number";
    static constexpr std::string_view AI_PLAYER_NUMBER_NAME = "AI number";
    static constexpr std::string_view CHOOSED_WORLD_TOUR_MODE_NAME = "Choosed_World_Tour_Mode";
    static constexpr std::string_view PLAYER_SUM_SCORES_NAME = "player_sum_scores";
    static constexpr std::string_view PLAYER_SUM_COIN_NAME = "player_sum_coining";
    static constexpr std::string_view HAS_TRANNING = "has_trainning";
    static constexpr std::string_view IS_FIRST_PLAY_GAME_NAME = "IS_FIRST_PLAY_GAME";
    static constexpr std::string_view SUM_PLAYING_GAME_NUMBER_NAME = "SUM_PLAYING_GAME_NUMBER_NAME";

    static constexpr int kStartingCoins = 350'000;

    static inline int version = 1;
    static inline int isSoundEnable = kOn;
    static inline int isMusicEnable = kOn;
    static inline int firstServePlayer = kOn;
    static inline int hasChoosePlayer = kOff;
    static inline int chooseWhichPlayer = 0;
    static inline int isBoyPLaying = kOn;
    static inline int is4vs4 = kOn;   // tour sets begin at four games all
    static inline int is3sets = kOn;  // best of three, or else of five
    static inline int isTieBreak = kOn;
    static inline int currentCourtNumber = 0;
    static inline int AInumber = 0;
    static inline int choosedWorldTourNumber = 0;  // quick play keeps its court here too
    static inline int playerCurrentScores = 0;
    static inline int playerSumCoin = kStartingCoins;
    static inline int hasTranning = kOff;
    static inline int isFirstPlayGame = kOn;
    static inline int sumPlayingGameNumber = 0;
    static inline bool hasShow = false;
    static inline int trainingStep = 0;  // not stored; it starts over when the training is marked as not done

    static void Init() { readAllData(); }
    static void readAllData();
    static void Save();  // flushes the store

    static int readVersion();
    static void saveVersion(int newVersion);
    static bool readSound();
    static void saveSound(int newSound);
    static bool readMusic();
    static void saveMusic(int newMusic);
    static bool readFirstServePlayer();
    static void saveFirstServePlayer(int newServePlayer);
    static bool readNumberOfGames();
    static void saveNumberOfGames(int newIs4vs4);
    static bool readNumberOfSets();
    static void saveNumberOfSets(int newIs3sets);
    static bool readIsTieBreak();
    static void saveIsTieBreak(int newIsTieBreak);

    static bool readHasChoosePlayer();
    static void saveHasChoosePlayer(int newHasChoosePlayer);
    static bool readIsBoyPlaying();
    static Sex readSex() { return readIsBoyPlaying() ? Sex::Male : Sex::Female; }
    static void saveIsBoyPlaying(int newIsBoyPlaying);
    static int readChooseWhichPlayer();
    static void saveChooseWhichPlayer(int newWhich);  // also dresses the character and ranks anew

    static int readCurrentAINumber();
    static void saveCurrentAIDressNumber(int currentAiNumber);
    static int readNumberOfCourt();
    static void saveNumberOfCourt(int courtNumber);
    static int readWorldTourMode();
    static void saveWorldTourMode(int newWorldTour);

    // These saves flush.
    static int readPlayerSumSocre();
    static void savePlayerSumSocre(int newScores);
    static int readPlayerSumCoin();
    static void savePlayerSumCoin(int newCoin);
    static void addPlayerCoins(int amount);  // stops at the limits of an int

    static bool readHasTranning();
    static void saveHasTrainning(bool done);
    static void saveHasTrainning(int done) { saveHasTrainning(done > 0); }
    static bool readIsFirstPlayGame();
    static void saveIsFirstPlayGame(int newIsFirstPlayGame);

    // An interstitial is due after every third game, and only the first to ask is told so.
    static void savePlayingGameNumberGame();
    static bool readShouldShowFullScreenSmall();

    static void ResetWorldTourGameData();  // keeps the coins, the purchases, the options and the training
    static void ForResetAllData();
};

}  // namespace tennis
