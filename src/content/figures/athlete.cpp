#include "content/figures/athlete.h"

#include <algorithm>

#include "content/figures/athlete_materials.h"
#include "core/store.h"
#include "engine/base/clock.h"

namespace tennis {
namespace {

constexpr float kFigureHeight = 2.1f;
constexpr float kCloseShareOfView = 0.4f;
constexpr float kFarShareOfView = 0.16f;
constexpr double kBlinkEverySeconds = 3.7;
constexpr double kBlinkSeconds = 0.12;
constexpr std::array kBraidStyles{Hairstyle::Ponytail, Hairstyle::Plait, Hairstyle::Fringe};

bool isShown(const MeshRenderer& part) {
    return part.object().activeSelf();
}

}  // namespace

Object& Athlete::part(std::string_view name) const {
    return *Handle<Object>(object().findChild(definition_.partPrefix + std::string(name)));
}

void Athlete::wear(std::span<const int> outfit) {
    for (int index = 0; index < std::ssize(slots_); ++index) {
        const bool worn = outfit[index] != Store::NOT;
        slots_[index]->object().setActive(worn);
        if (!worn) continue;
        slots_[index]->material->mainTexture =
            loadTexture(wardrobe::texturesOfSlot(definition_.sex, index)[outfit[index]]);
    }
    refit();
}

void Athlete::show(Expression shown) {
    expression = shown;
    showExpression();
}

void Athlete::onLateUpdate() {
    refit();
}

void Athlete::refit() {
    if (const Fitting fitting = currentFitting(); fitting != fitted_) {
        cutParts(fitting);
        fitted_ = fitting;
    }
    shareTextures();
    sizeTextures();
    showExpression();
}

// A texture from outside the catalogue is worn in the cut of the catalogue's first.
int Athlete::wornIndex(int man, int girl) const {
    const TexturePtr& texture = slot(man, girl).material->mainTexture;
    const auto paths = wardrobe::texturesOfSlot(definition_.sex, isMale() ? man : girl);
    const auto found = texture ? std::ranges::find(paths, texture->name()) : paths.end();
    return found == paths.end() ? 0 : static_cast<int>(found - paths.begin());
}

Athlete::Fitting Athlete::currentFitting() {
    Fitting fitting{.detail = currentDetail(), .face = wornIndex(boy_slot::kFace, girl_slot::kFace), .braid = -1};
    if (isShown(slot(boy_slot::kScarf, girl_slot::kScarf))) fitting.hairFit = HairFit::UnderScarf;
    if (isShown(slot(boy_slot::kCap, girl_slot::kCap))) fitting.hairFit = HairFit::UnderCap;
    if (isMale()) {
        fitting.top = isShown(*slots_[boy_slot::kCollar]) ? Top::Polo : Top::Vest;
    } else {
        fitting.top = wardrobe::girlTop(wornIndex(boy_slot::kClothes, girl_slot::kClothes));
        if (isShown(*slots_[girl_slot::kBraid])) fitting.braid = wornIndex(boy_slot::kHair1, girl_slot::kBraid);
    }
    return fitting;
}

Detail Athlete::currentDetail() {
    if (definition_.detail != Detail::Match) return definition_.detail;
    if (!camera_) camera_ = Camera::main();
    if (!camera_) return Detail::Match;
    const float distance = glm::distance(camera_->object().position(), object().position() + Vec3(0, 1, 0));
    const float viewHeight = 2 * distance * std::tan(glm::radians(camera_->fieldOfView) / 2);
    if (kFigureHeight > kCloseShareOfView * viewHeight) return Detail::Close;
    return kFigureHeight < kFarShareOfView * viewHeight ? Detail::Far : Detail::Match;
}

MeshPtr Athlete::loadCut(const Fitting& fitting, std::string_view cut) const {
    return loadMesh(wardrobe::meshPath(definition_.sex, fitting.detail, cut));
}

void Athlete::cutParts(const Fitting& fitting) {
    slot(boy_slot::kSkin, girl_slot::kSkin).mesh = loadCut(fitting, wardrobe::skinCut(fitting.top));
    slot(boy_slot::kClothes, girl_slot::kClothes).mesh = loadCut(fitting, wardrobe::clothesCut(fitting.top));
    slot(boy_slot::kCap, girl_slot::kCap).mesh = loadCut(fitting, "Cap");
    slot(boy_slot::kScarf, girl_slot::kScarf).mesh = loadCut(fitting, "Scarf");
    slot(boy_slot::kRacket, girl_slot::kRacket).mesh = loadCut(fitting, "Racket");
    strings_->mesh = loadCut(fitting, "Strings");

    MeshRenderer& face = slot(boy_slot::kFace, girl_slot::kFace);
    face.mesh = loadCut(fitting, wardrobe::faceCut(fitting.face));
    setShadedByCap(*face.material, fitting.hairFit == HairFit::UnderCap);

    if (isMale()) {
        cutManParts(fitting);
    } else {
        cutGirlParts(fitting);
    }
}

void Athlete::cutManParts(const Fitting& fitting) {
    slots_[boy_slot::kSleeve]->mesh = loadCut(fitting, "Sleeves");
    slots_[boy_slot::kCollar]->mesh = loadCut(fitting, "Collar");
    plainNeck_->mesh = loadCut(fitting, "Neckband");
    plainNeck_->setEnabled(fitting.top == Top::Vest);
    cutHair(*slots_[boy_slot::kHair1], Hairstyle::Quiff, fitting);
    cutHair(*slots_[boy_slot::kHair2], Hairstyle::Mop, fitting);
    cutHair(*slots_[boy_slot::kHair3], Hairstyle::Crop, fitting);
}

void Athlete::cutGirlParts(const Fitting& fitting) {
    shortHair_->setEnabled(fitting.braid < 0);
    cutHair(*shortHair_, Hairstyle::Bob, fitting);
    cutHair(*slots_[girl_slot::kBraid], kBraidStyles[std::max(fitting.braid, 0)], fitting);
}

void Athlete::cutHair(MeshRenderer& hair, Hairstyle style, const Fitting& fitting) {
    hair.mesh = loadCut(fitting, wardrobe::hairCut(style, fitting.hairFit));
    setUndercoat(*hair.material, wardrobe::naturalHair(definition_.sex, fitting.face));
}

void Athlete::shareTextures() {
    strings_->material->mainTexture = slot(boy_slot::kRacket, girl_slot::kRacket).material->mainTexture;
    if (!isMale()) return;
    for (const auto& piece : {slots_[boy_slot::kSleeve], slots_[boy_slot::kCollar], plainNeck_}) {
        piece->material->mainTexture = slots_[boy_slot::kClothes]->material->mainTexture;
    }
}

// Faces, kits and headwear are drawn for the store's close-ups. Even the walk-on shows no more than half of that.
void Athlete::sizeTextures() {
    for (const MeshRenderer* part :
         {&slot(boy_slot::kFace, girl_slot::kFace), &slot(boy_slot::kClothes, girl_slot::kClothes),
          &slot(boy_slot::kCap, girl_slot::kCap), &slot(boy_slot::kScarf, girl_slot::kScarf)}) {
        if (const TexturePtr& texture = part->material->mainTexture)
            texture->halved = definition_.detail == Detail::Match;
    }
}

void Athlete::showExpression() {
    // Two players who blinked in step would look like one.
    const double phase = std::fmod(clocks::realTime() + 0.6 * fitted_->face, kBlinkEverySeconds);
    const bool blinks = expression == Expression::Focused && phase > kBlinkEverySeconds - kBlinkSeconds;
    setExpression(*slot(boy_slot::kFace, girl_slot::kFace).material, blinks ? Expression::Blinking : expression);
}

}  // namespace tennis
