#pragma once

#include <span>
#include <string_view>

#include "core/dress.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace tennis {

// What the store's two models have in common. Trying an item on saves nothing.
class OutfitModel : public Component {
public:
    enum class Ani { ANI_WALK, ANI_STOP };

    static constexpr int NOT = GlobalDefine::NOT;

    Handle<Object> objectArmsAndLegs, objectClothes, objectFace, objectCap, objectScarf, objectRacket;

    virtual void readDressAndOn() = 0;

    // Each takes the index of a store item.
    void dressItem(ItemKind kind, int item);
    void dressRacket(int item);
    void dressCap(int item);
    void dressScarf(int item);
    virtual void dressClothes(int item) = 0;

    void playAnimation(Ani animation);

protected:
    // Shows the part in one of its textures, or hides it for NOT.
    static void wear(Object& part, std::span<const std::string_view> textures, int index);

private:
    virtual Vec3 positionFor(Ani animation) const = 0;
    static void wearOnHead(Object& shown, Object& hidden, int item);
};

}  // namespace tennis
