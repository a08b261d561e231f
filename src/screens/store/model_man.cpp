/*
 * Dresses the man model, whose top is made of separate body, sleeve and collar parts. Both the
 * stored dress and clothes being tried on go through wearTop(), which keeps these parts in
 * agreement.
 */
#include "screens/store/model_man.h"

#include "core/game_data.h"
#include "core/store.h"
#include "engine/scene/object.h"

namespace tennis {

void model_man::readDressAndOn() {
    using namespace boy_slot;
    currentDress = GameData::readBoyPlayerCurrentDress();
    wear(*objectArmsAndLegs, Store::armsAndLegs, currentDress[kSkin]);
    // The sleeve and collar slots only tell whether the part is there; its texture comes from the
    // clothes slot.
    wearTop(currentDress[kClothes], currentDress[kSleeve] != NOT, currentDress[kCollar] != NOT);
    wear(*objectFace, Store::faces, currentDress[kFace]);
    wear(*objectCap, Store::cap, currentDress[kCap]);
    wear(*objectScarf, Store::cap, currentDress[kScarf]);
    wear(*objectHair1, Store::hair, currentDress[kHair1]);
    wear(*objectHair2, Store::hair, currentDress[kHair2]);
    wear(*objectHair3, Store::hair, currentDress[kHair3]);
    wear(*objectRacket, Store::racket, currentDress[kRacket]);
}

void model_man::dressClothes(int item) {
    if (item >= GlobalDefine::MAN_CLOTHES_NUMBER) return;
    // Clothes being tried on show no sleeves, and a collar unless they are a vest.
    wearTop(Store::slotValue(Sex::Male, ItemKind::Clothes, item, currentDress), false, !Store::isVest(item));
}

// With clothes 3, no sleeves and a collar, body and collar wear texture 3 and the sleeves are
// hidden.
void model_man::wearTop(int clothes, bool sleeves, bool collar) {
    wear(*objectClothes, Store::clothes, clothes);
    wear(*objectClothesSleeve, Store::clothes, sleeves ? clothes : NOT);
    wear(*objectClothesNeck, Store::clothes, collar ? clothes : NOT);
    objectRecyleNeck->setTreeActive(!collar);
}

}  // namespace tennis
