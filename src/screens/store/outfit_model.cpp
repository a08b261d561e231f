/*
 * Holds what both models share: putting single items on and switching between walking and standing
 * still. Items arrive through dressItem(), and wear() finally shows or hides a part and sets its
 * texture.
 */
#include "screens/store/outfit_model.h"

#include "core/store.h"
#include "engine/animation/clip_player.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"

namespace tennis {
namespace {

constexpr std::string_view kWalkClip = "Walk";
constexpr float kWalkFadeSeconds = 0.1f;

}  // namespace

void OutfitModel::dressItem(ItemKind kind, int item) {
    switch (kind) {
        case ItemKind::Clothes: return dressClothes(item);
        case ItemKind::Racket: return dressRacket(item);
        case ItemKind::Cap: return dressCap(item);
        case ItemKind::Scarf: return dressScarf(item);
    }
}

void OutfitModel::dressRacket(int item) {
    // A number past the last racket is ignored, and the model keeps the one it holds.
    if (item < Store::RACKET_NUMBER) wear(*objectRacket, Store::racket, item);
}

void OutfitModel::dressCap(int item) {
    wearOnHead(*objectCap, *objectScarf, item);
}

void OutfitModel::dressScarf(int item) {
    wearOnHead(*objectScarf, *objectCap, item);
}

void OutfitModel::playAnimation(Ani animation) {
    auto& clips = object().require<ClipPlayer>();
    if (animation == Ani::ANI_WALK) {
        clips.state(kWalkClip).wrap = WrapMode::Loop;
        clips.crossFade(kWalkClip, kWalkFadeSeconds);
    } else {
        clips.stop();
    }
    // The position changes at once, while the walk takes a tenth of a second to fade in.
    object().localPosition = positionFor(animation);
}

void OutfitModel::wear(Object& part, std::span<const std::string_view> textures, int index) {
    part.setTreeActive(index != NOT);
    // NOT is no valid position in the list, so it must not reach the lookup. Any other index has
    // to lie inside textures.
    if (index != NOT) part.require<MeshRenderer>().material->mainTexture = loadTexture(textures[index]);
}

// A cap would hide the scarf that is being tried on.
void OutfitModel::wearOnHead(Object& shown, Object& hidden, int item) {
    // Returns before the other part is hidden, so a wrong number leaves both as they were.
    if (item >= Store::CAP_NUMBER) return;
    wear(shown, Store::cap, item);
    hidden.setTreeActive(false);
}

}  // namespace tennis
