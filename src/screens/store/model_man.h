/*
 * Adds the man's top, hair, dress and positions to the common outfit model.
 */
#pragma once

#include "screens/store/outfit_model.h"

namespace tennis {

class model_man : public OutfitModel {
public:
    using manAni = Ani;

    // The three hair parts have a slot each, so they can be shown in any combination.
    Handle<Object> objectClothesSleeve, objectClothesNeck, objectHair1, objectHair2, objectHair3;
    Handle<Object> objectRecyleNeck;  // shown while the clothes have no collar
    BoyDress currentDress{};
    Vec3 manStartPosition{-0.07f, -1.052788f, 2.101558f};
    Vec3 manShowPosition{-0.0745583f, -1.860529f, 0.5735164f};

    void readDressAndOn() override;
    void dressClothes(int item) override;

private:
    // Called by playAnimation(); every animation but the walk uses the show position.
    Vec3 positionFor(Ani ani) const override { return ani == Ani::ANI_WALK ? manStartPosition : manShowPosition; }
    void wearTop(int clothes, bool sleeves, bool collar);
};

}  // namespace tennis
