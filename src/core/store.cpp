/*
 * Turns a dress into store items and back, and adds up what the worn items give. Dress slots hold
 * texture numbers for clothes but item numbers for the other kinds, so clothes go through the
 * tables in both directions.
 */
#include "core/store.h"

#include <fmt/core.h>

#include "core/game_data.h"

namespace tennis {

std::string Store::portraitPath(Sex sex, int character) {
    // Characters count from 0 and pictures from 1.
    return fmt::format("{}{}", sex == Sex::Male ? manFaceDir : girlFaceDir, character + 1);
}

ItemShelf Store::shelf(Sex sex, ItemKind kind) {
    constexpr auto kSpeed = &PlayerBonuses::playerAddSpeed;
    constexpr auto kPower = &PlayerBonuses::playerAddForce;
    if (kind == ItemKind::Racket) return {racketCost, racketAddForceStr, racketAddForce, kPower};
    if (kind == ItemKind::Cap) return {capCost, capAddForceStr, capAddForce, kPower};
    if (kind == ItemKind::Scarf) return {scarfCost, scarfAddSpeedStr, scarfAddSpeed, kSpeed};
    if (sex == Sex::Male) return {manClothesCost, manAddSpeedStr, manAddSpeed, kSpeed};
    return {girlClothesCost, girlAddSpeedStr, girlAddSpeed, kSpeed};
}

int Store::wornItem(Sex sex, ItemKind kind, std::span<const int> dress) {
    const int value = dress[dressSlot(sex, kind)];
    // A negative slot wears nothing and must not reach the tables.
    if (value < 0) return NOT;
    if (kind != ItemKind::Clothes) return value;
    return sex == Sex::Male ? AI_Man_clothes_to_Picture[value] : AI_Girl_clothes_to_picture[value];
}

int Store::slotValue(Sex sex, ItemKind kind, int item, std::span<const int> dress) {
    if (kind != ItemKind::Clothes) return item;
    if (sex == Sex::Female) return AI_Girl_picture_to_clothes[item][dress[girl_slot::kSkin]];
    // Only vests depend on the skin: item 1 gives texture 3 for skin 0 and 2 for skin 1.
    return isVest(item) ? AI_Man_Clothes[item][dress[boy_slot::kSkin]] : AI_Man_Picture_to_clothes[item];
}

PlayerBonuses Store::SetPlayerDifficulty() {
    const Sex sex = GameData::readSex();
    const auto dress = GameData::readDress(sex);
    PlayerBonuses bonuses;
    for (const ItemKind kind : kItemKinds) {
        const int item = wornItem(sex, kind, dress);
        if (item == NOT || !isBought(GameData::readEquip(sex, kind)[item])) continue;
        const ItemShelf items = shelf(sex, kind);
        // The shelf's member pointer picks the sum, so the first racket and first cap together
        // give 0.075 + 0.045 = 0.12 power.
        bonuses.*items.raises += items.bonuses[item];
    }
    return bonuses;
}

}  // namespace tennis
