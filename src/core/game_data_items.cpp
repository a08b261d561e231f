/*
 * Keeps the player's outfit and the state of the shop items, for each sex, in step between static
 * fields and the store. Small tables map a sex and an item kind to a key name, a working array and
 * its defaults, so one set of read, save and reset functions serves them all. A change to a single
 * item starts from the stored state and goes through nextState, which keeps purchases. Putting on
 * a character's outfit joins the two halves: the dress is saved, the old items come off and the
 * new ones are marked.
 */
#include "core/game_data_items.h"

#include "core/store.h"

namespace tennis {
namespace {

using Data = GameDataItems;
using stored::indexBelow;

// Both ends are included, so a slot with 5 textures accepts Store::NOT and everything up to 4.
constexpr stored::Range hiddenOrBelow(int count) {
    return {Store::NOT, count - 1};
}

// The skin can never be hidden, since it also picks the texture of the clothes.
constexpr std::array<stored::Range, GlobalDefine::MAN_LIMB> kBoySlotRanges{
    indexBelow(Store::ARMS_AND_LEGS_NUMBER), hiddenOrBelow(Store::CLOTHES_NUMBER), hiddenOrBelow(Store::CLOTHES_NUMBER),
    hiddenOrBelow(Store::CLOTHES_NUMBER),    hiddenOrBelow(Store::FACES_NUMBER),   hiddenOrBelow(Store::CAP_NUMBER),
    hiddenOrBelow(Store::CAP_NUMBER),        hiddenOrBelow(Store::HAIR_NUMBER),    hiddenOrBelow(Store::HAIR_NUMBER),
    hiddenOrBelow(Store::HAIR_NUMBER),       hiddenOrBelow(Store::RACKET_NUMBER)};
// Entries follow the slots of GirlDress, which differ from the boy's: hair is the third slot here
// and the face the sixth.
constexpr std::array<stored::Range, GlobalDefine::GIRL_LIMB> kGirlSlotRanges{
    indexBelow(Store::GIRL_ARMS_AND_LEGS),  hiddenOrBelow(Store::GIRL_CLOTHES_NUMBER),
    hiddenOrBelow(Store::GIRL_HAIR_NUMBER), hiddenOrBelow(Store::CAP_NUMBER),
    hiddenOrBelow(Store::CAP_NUMBER),       hiddenOrBelow(Store::GILR_FACES_NUMBER),
    hiddenOrBelow(Store::RACKET_NUMBER)};

// The spans own nothing. They point at the static arrays of GameDataItems, so a write through
// field changes the shared working copy.
struct StoredArray {
    std::string_view name;
    std::span<int> field;
    std::span<const int> defaults;
};

StoredArray dressOf(Sex sex) {
    if (sex == Sex::Male) return {Data::PLAYER_CURRENT_NAME, Data::PlayerCurrentAddress, Data::PLAYER_DEFAULT_DRESS};
    return {Data::PLAYER_GIRL_DRESS_NAME, Data::playerGirlCurrentDress, Data::PLAYER_GIRL_DRESS_DEFAULT_VALUE};
}

// In the order of ItemKind.
constexpr std::array<StoredArray, kItemKinds.size()> kBoyItems{{
    {Data::MAN_STORE_CLOTHES_NAME, Data::man_store_clothes, Data::MAN_STORE_CLOTHES_DEFAULT_VALUE},
    {Data::MAN_STORE_RACKET_NAME, Data::man_store_racket, Data::MAN_STORE_RACKET_DEFAULT_VALUE},
    {Data::MAN_STORE_CAP_NAME, Data::man_store_cap, Data::MAN_STORE_CAP_DEFAULT_VALUE},
    {Data::MAN_STORE_SCARF_NAME, Data::man_store_scarf, Data::MAN_STORE_SCARF_DEFAULT_VALUE},
}};
constexpr std::array<StoredArray, kItemKinds.size()> kGirlItems{{
    {Data::GIRL_STORE_CLOTHES_NAME, Data::girl_store_clothes, Data::GIRL_STORE_CLOTHES_DEFAULT_VALUE},
    {Data::GIRL_STORE_RACKET_NAME, Data::girl_store_racket, Data::GIRL_STORE_RACKET_DEFAULT_VALUE},
    {Data::GIRL_STORE_CAP_NAME, Data::girl_store_cap, Data::GIRL_STORE_CAP_DEFAULT_VALUE},
    {Data::GIRL_STORE_SCARF_NAME, Data::girl_store_scarf, Data::GIRL_STORE_SCARF_DEFAULT_VALUE},
}};

// The kind is used directly as an index, so a new ItemKind needs an entry at the same place in
// both tables.
const StoredArray& itemsOf(Sex sex, ItemKind kind) {
    return (sex == Sex::Male ? kBoyItems : kGirlItems)[static_cast<int>(kind)];
}

// Asking for kWornUnbought on a kBought item gives kBoughtAndWorn, so wearing a character's outfit
// never costs a purchase. Asking for kBought on an item that is already kBought also puts it on.
int nextState(int state, int buyOrEquip) {
    using namespace item_state;
    if (state == kBought) return kBoughtAndWorn;
    if (state == kBoughtAndWorn && buyOrEquip != kBought) return kBoughtAndWorn;
    return buyOrEquip;
}

void wearOutfit(Sex sex, std::span<const int> outfit) {
    Data::saveDress(sex, outfit);
    // This must come before the marking below, or it would take off the items of the new outfit.
    // It clears both sexes, not only the one being dressed.
    Data::ResetAllEquipmentForResetData();
    for (const ItemKind kind : kItemKinds) {
        // If the outfit yields an index outside the list, saveEquip ignores it and nothing of that
        // kind is marked.
        Data::saveEquip(sex, kind, Store::wornItem(sex, kind, outfit), item_state::kWornUnbought);
    }
}

}  // namespace

BoyDress& GameDataItems::readBoyPlayerCurrentDress() {
    readDress(Sex::Male);
    return PlayerCurrentAddress;
}

GirlDress& GameDataItems::readGirlPlayerCurrentDress() {
    readDress(Sex::Female);
    return playerGirlCurrentDress;
}

std::span<int> GameDataItems::readDress(Sex sex) {
    const StoredArray dress = dressOf(sex);
    for (int slot = 0; slot < std::ssize(dress.field); ++slot) {
        // Slots hold different kinds of parts, so each needs its own range and the array cannot be
        // read with a single one.
        const stored::Range range = sex == Sex::Male ? kBoySlotRanges[slot] : kGirlSlotRanges[slot];
        dress.field[slot] = stored::read(stored::key(dress.name, slot), dress.defaults[slot], range);
    }
    return dress.field;
}

void GameDataItems::saveDress(Sex sex, std::span<const int> dress) {
    const StoredArray target = dressOf(sex);
    stored::saveArray(target.name, target.field, dress);
}

void GameDataItems::saveBoyPlayerCurrentDress(int chooseWhichPlayer) {
    // An unknown character leaves both the dress and the item states as they were.
    if (stored::kCharacters.contains(chooseWhichPlayer)) wearOutfit(Sex::Male, Store::AI_Body_limb[chooseWhichPlayer]);
}

void GameDataItems::saveGirlPlayerCurrentDress(int chooseWhichPlayer) {
    if (stored::kCharacters.contains(chooseWhichPlayer))
        wearOutfit(Sex::Female, Store::AI_girl_limb[chooseWhichPlayer]);
}

std::span<int> GameDataItems::readEquip(Sex sex, ItemKind kind) {
    const StoredArray& items = itemsOf(sex, kind);
    stored::readArray(items.name, items.field, items.defaults, {item_state::kNotOwned, item_state::kBoughtAndWorn});
    return items.field;
}

void GameDataItems::saveEquip(Sex sex, ItemKind kind, int index, int buyOrEquip) {
    // The states are not loaded at start-up, and a stale one would forget a purchase.
    const std::span<int> states = readEquip(sex, kind);
    if (index < 0 || index >= std::ssize(states)) return;
    stored::save(stored::key(itemsOf(sex, kind).name, index), states[index], nextState(states[index], buyOrEquip));
}

void GameDataItems::resetEquip(Sex sex, ItemKind kind) {
    const std::span<int> states = readEquip(sex, kind);
    // The walk stops at the first worn item, so it relies on at most one being worn. Items before
    // it are written back unchanged, and those after it are not touched.
    for (int index = 0; index < std::ssize(states); ++index) {
        if (states[index] == item_state::kWornUnbought) return saveEquip(sex, kind, index, item_state::kNotOwned);
        // Only a request for kBought gets past nextState to take off a bought item; kNotOwned
        // would leave it worn.
        if (states[index] == item_state::kBoughtAndWorn) return saveEquip(sex, kind, index, item_state::kBought);
        stored::save(stored::key(itemsOf(sex, kind).name, index), states[index], states[index]);
    }
}

void GameDataItems::ResetAllEquipmentForResetData() {
    for (const Sex sex : {Sex::Female, Sex::Male}) {
        for (const ItemKind kind : kItemKinds) {
            resetEquip(sex, kind);
        }
    }
}

void GameDataItems::ResetAllEquipment() {
    // The braces copy the tables, but the copied spans still point at the live arrays.
    for (const auto& lists : {kBoyItems, kGirlItems}) {
        for (const StoredArray& items : lists) {
            // Writes the defaults without nextState, which would otherwise hold on to bought
            // items. The saved dresses stay as they are.
            stored::saveArray(items.name, items.field, items.defaults);
        }
    }
}

}  // namespace tennis
