/*
 * Dresses the girl model, either from the stored dress or with clothes that are being tried on.
 * Each part gets its own slot and texture list, and a slot holding NOT hides its part.
 */
#include "screens/store/model_girl.h"

#include "core/game_data.h"
#include "core/store.h"

namespace tennis {

void model_girl::readDressAndOn() {
    using namespace girl_slot;
    currentDress = GameData::readGirlPlayerCurrentDress();
    wear(*objectArmsAndLegs, Store::girlArmsAndLegs, currentDress[kSkin]);
    wear(*objectClothes, Store::girlClothes, currentDress[kClothes]);
    wear(*objectHair, Store::girl_hair, currentDress[kBraid]);
    wear(*objectCap, Store::cap, currentDress[kCap]);
    // The scarf has a slot of its own but takes its texture from the cap list.
    wear(*objectScarf, Store::cap, currentDress[kScarf]);
    wear(*objectFace, Store::girlFace, currentDress[kFace]);
    wear(*objectRacket, Store::racket, currentDress[kRacket]);
}

void model_girl::dressClothes(int item) {
    // A number past the end changes nothing on the model.
    if (item >= GlobalDefine::GIRL_CLOTHES_NUMBER) return;
    wear(*objectClothes, Store::girlClothes, Store::slotValue(Sex::Female, ItemKind::Clothes, item, currentDress));
}

}  // namespace tennis
