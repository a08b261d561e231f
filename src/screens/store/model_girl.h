/*
 * Adds the girl's hair, dress and positions to the common outfit model.
 */
#pragma once

#include "screens/store/outfit_model.h"

namespace tennis {

class model_girl : public OutfitModel {
public:
    using girlAni = Ani;

    Handle<Object> objectHair;
    // Filled by readDressAndOn(), which should run before dressClothes() passes it to the store.
    GirlDress currentDress{};
    Vec3 girlStartPosition{-0.07940427f, -1.034698f, 2.068264f};
    Vec3 girlShowPosition{-0.0727383f, -1.760272f, -0.03848001f};

    void readDressAndOn() override;
    void dressClothes(int item) override;

private:
    Vec3 positionFor(Ani ani) const override { return ani == Ani::ANI_WALK ? girlStartPosition : girlShowPosition; }
};

}  // namespace tennis
