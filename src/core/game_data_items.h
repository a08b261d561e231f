/*
 * Holds the keys, defaults and in-memory copies of what the player wears and owns, and the
 * functions that move them to and from the store. Everything is static, so the whole program
 * shares one copy. A dress and the item states are separate records: the dress says what is drawn
 * in each slot, the states say what is bought or worn. The general functions take a sex and an
 * item kind, and the named ones below them only fix those two arguments.
 */
#pragma once

#include <span>
#include <string_view>

#include "core/dress.h"
#include "core/stored_values.h"

namespace tennis {

// The part of GameData that says what the player wears and owns.
class GameDataItems {
public:
    // These are prefixes, not whole keys: stored::key combines each with a slot or item index, so
    // every element of an array has its own key.
    static constexpr std::string_view PLAYER_CURRENT_NAME = "player address_";
    static constexpr std::string_view PLAYER_GIRL_DRESS_NAME = "girl dress_";
    static constexpr std::string_view MAN_STORE_CLOTHES_NAME = "MAN_STORE_CLOTHES";
    static constexpr std::string_view MAN_STORE_RACKET_NAME = "MAN_STORE_RACKET";
    static constexpr std::string_view MAN_STORE_CAP_NAME = "MAN_STORE_CAP";
    static constexpr std::string_view MAN_STORE_SCARF_NAME = "MAN_STORE_SCARF";
    static constexpr std::string_view GIRL_STORE_CLOTHES_NAME = "GIRL_STORE_CLOTHES";
    static constexpr std::string_view GIRL_STORE_RACKET_NAME = "GIRL_STORE_RACKET";
    static constexpr std::string_view GIRL_STORE_CAP_NAME = "GIRL_STORE_CAP";
    static constexpr std::string_view GIRL_STORE_SCARF_NAME = "GIRL_STORE_SCARF";

    // Values follow the slot order of kBoySlotRanges: 1 is the skin, 7 the first clothes slot, the
    // second 0 the face and the last 6 the racket. A slot at -1 shows nothing.
    static constexpr BoyDress PLAYER_DEFAULT_DRESS{1, 7, -1, 0, 0, -1, 1, -1, -1, -1, 6};
    // The slot order is the girl's own: skin 1, clothes 13, hair 1, two empty cap slots, face 4
    // and racket 3.
    static constexpr GirlDress PLAYER_GIRL_DRESS_DEFAULT_VALUE{1, 13, 1, -1, -1, 4, 3};
    // The length of each default list also fixes the length of its working copy, and with it the
    // highest index that saveEquip accepts.
    static constexpr auto MAN_STORE_CLOTHES_DEFAULT_VALUE = filled<GlobalDefine::MAN_CLOTHES_NUMBER>(-1);
    static constexpr auto MAN_STORE_RACKET_DEFAULT_VALUE = filled<GlobalDefine::RACKET_NUMBER>(-1);
    static constexpr auto MAN_STORE_CAP_DEFAULT_VALUE = filled<GlobalDefine::CAP_NUMBER>(-1);
    static constexpr auto MAN_STORE_SCARF_DEFAULT_VALUE = filled<GlobalDefine::SCARF_NUMBER>(-1);
    static constexpr auto GIRL_STORE_CLOTHES_DEFAULT_VALUE = filled<GlobalDefine::GIRL_CLOTHES_NUMBER>(-1);
    static constexpr auto GIRL_STORE_RACKET_DEFAULT_VALUE = filled<GlobalDefine::RACKET_NUMBER>(-1);
    static constexpr auto GIRL_STORE_CAP_DEFAULT_VALUE = filled<GlobalDefine::CAP_NUMBER>(-1);
    static constexpr auto GIRL_STORE_SCARF_DEFAULT_VALUE = filled<GlobalDefine::SCARF_NUMBER>(-1);

    // Until the first read these hold the defaults, not the player's data. Code that needs the
    // stored values must go through a read function first.
    static inline BoyDress PlayerCurrentAddress = PLAYER_DEFAULT_DRESS;
    static inline GirlDress playerGirlCurrentDress = PLAYER_GIRL_DRESS_DEFAULT_VALUE;
    // Declared with auto, the copy drops the const of its default and can be changed.
    static inline auto man_store_clothes = MAN_STORE_CLOTHES_DEFAULT_VALUE;
    static inline auto man_store_racket = MAN_STORE_RACKET_DEFAULT_VALUE;
    static inline auto man_store_cap = MAN_STORE_CAP_DEFAULT_VALUE;
    static inline auto man_store_scarf = MAN_STORE_SCARF_DEFAULT_VALUE;
    static inline auto girl_store_clothes = GIRL_STORE_CLOTHES_DEFAULT_VALUE;
    static inline auto girl_store_racket = GIRL_STORE_RACKET_DEFAULT_VALUE;
    static inline auto girl_store_cap = GIRL_STORE_CAP_DEFAULT_VALUE;
    static inline auto girl_store_scarf = GIRL_STORE_SCARF_DEFAULT_VALUE;

    // The reference is to the shared working copy. Edits made through it are lost at the next read
    // unless a save function stores them.
    static BoyDress& readBoyPlayerCurrentDress();
    static GirlDress& readGirlPlayerCurrentDress();
    static std::span<int> readDress(Sex sex);
    // Given a dress, this stores only the slots. The overload that takes a character number also
    // changes the item states.
    static void saveBoyPlayerCurrentDress(const BoyDress& currentDress) { saveDress(Sex::Male, currentDress); }
    static void saveGirlPlayerCurrentDress(const GirlDress& currentDress) { saveDress(Sex::Female, currentDress); }
    static void saveDress(Sex sex, std::span<const int> dress);

    // Dresses the player in a character's outfit and marks its items as worn.
    static void saveBoyPlayerCurrentDress(int chooseWhichPlayer);
    static void saveGirlPlayerCurrentDress(int chooseWhichPlayer);

    // Returns a live view of the shared list, refreshed from the store on each call. Another read
    // of the same list overwrites what the view shows.
    static std::span<int> readEquip(Sex sex, ItemKind kind);
    // A bought item goes from not worn to worn whatever is asked, and back only by kBought. Any other takes the value.
    static void saveEquip(Sex sex, ItemKind kind, int index, int buyOrEquip);
    static void resetEquip(Sex sex, ItemKind kind);  // takes off the first item that is marked as worn

    static void ResetAllEquipmentForResetData();  // takes everything off
    static void ResetAllEquipment();              // forgets every purchase

    // Each of these goes to the store for the whole list, so a loop should keep the returned span
    // instead of calling again for every item.
    static std::span<int> readManClothesEquip() { return readEquip(Sex::Male, ItemKind::Clothes); }
    static std::span<int> readManRacketEquip() { return readEquip(Sex::Male, ItemKind::Racket); }
    static std::span<int> readManCapEquip() { return readEquip(Sex::Male, ItemKind::Cap); }
    static std::span<int> readManScarfEquip() { return readEquip(Sex::Male, ItemKind::Scarf); }
    static std::span<int> readGirlClothesEquip() { return readEquip(Sex::Female, ItemKind::Clothes); }
    static std::span<int> readGirlRacketEquip() { return readEquip(Sex::Female, ItemKind::Racket); }
    static std::span<int> readGirlCapEquip() { return readEquip(Sex::Female, ItemKind::Cap); }
    static std::span<int> readGirlScarfEquip() { return readEquip(Sex::Female, ItemKind::Scarf); }

    // The state is a request, not always the value that is stored: saveManCapEquip(2,
    // kWornUnbought) on a bought cap stores kBoughtAndWorn. An index outside the list is ignored.
    // The item worn before is not taken off, so a change of item needs the matching reset first.
    static void saveManClothesEquip(int index, int state) { saveEquip(Sex::Male, ItemKind::Clothes, index, state); }
    static void saveManRacketEquip(int index, int state) { saveEquip(Sex::Male, ItemKind::Racket, index, state); }
    static void saveManCapEquip(int index, int state) { saveEquip(Sex::Male, ItemKind::Cap, index, state); }
    static void saveManScarfEquip(int index, int state) { saveEquip(Sex::Male, ItemKind::Scarf, index, state); }
    static void saveGirlClothesEquip(int index, int state) { saveEquip(Sex::Female, ItemKind::Clothes, index, state); }
    static void saveGirlRacketEquip(int index, int state) { saveEquip(Sex::Female, ItemKind::Racket, index, state); }
    static void saveGirlCapEquip(int index, int state) { saveEquip(Sex::Female, ItemKind::Cap, index, state); }
    static void saveGirlScarfEquip(int index, int state) { saveEquip(Sex::Female, ItemKind::Scarf, index, state); }

    // These take an item off but keep it bought. One that was worn without being bought goes back
    // to not owned.
    static void ResetManClothesEquip() { resetEquip(Sex::Male, ItemKind::Clothes); }
    static void ResetManRacketEquip() { resetEquip(Sex::Male, ItemKind::Racket); }
    static void ResetManCapEquip() { resetEquip(Sex::Male, ItemKind::Cap); }
    static void ResetManScarfEquip() { resetEquip(Sex::Male, ItemKind::Scarf); }
    static void ResetGirlClothesEquip() { resetEquip(Sex::Female, ItemKind::Clothes); }
    static void ResetGirlRacketEquip() { resetEquip(Sex::Female, ItemKind::Racket); }
    static void ResetGirlCapEquip() { resetEquip(Sex::Female, ItemKind::Cap); }
    static void ResetGirlScarfEquip() { resetEquip(Sex::Female, ItemKind::Scarf); }
};

}  // namespace tennis
